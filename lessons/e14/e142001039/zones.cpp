/*
 * Holds the fixed data of a five-zone greenhouse lesson and hands it out whole, by column, or as
 * the location of a video. makeZones() writes the table once, zones() keeps it for the rest of the
 * program, and zoneColumn() and plantColumn() walk it to pull out one text field at a time.
 * plant() puts the leading spaces into the plant texts while the table is built, so readers get
 * them ready to show. A zone is known by its position in the list, which makes the order of the
 * entries part of the data.
 */
#include "lessons/e14/e142001039/biodome.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app::e142001039 {
namespace {

// The origin and habitat lines stand after a wide indent, the descriptions after a narrow one.
String indented(StringView text) { return text == "." ? String(".") : String(20, ' ') + String(text); }

// All four parameters have the same type, so swapping origin and habitat still compiles and
// silently exchanges the two texts. An origin or habitat with nothing to say is passed as ".", not
// as an empty text, which would come out as twenty spaces.
Plant plant(StringView name, StringView origin, StringView habitat, StringView content) {
    // The braces fill Plant in its declared member order, so a member moved there has to be moved
    // here. For the baobab the name and the "." origin stay as written, the habitat gets twenty
    // spaces in front and the description two.
    return {String(name), indented(origin), indented(habitat), "  " + String(content)};
}

// The tables' texts stand whole on their lines, as they are shown.
// clang-format off
List<Zone> makeZones() {
    // The local list has the same name as the zones() accessor and hides it in here. Entries are
    // added in index order: 0 tropical, 1 desert, 2 Mediterranean, 3 temperate, 4 polar. Plant
    // video names begin with that index plus one, so zone 0 has 01-1. Designated initializers must
    // follow the order in which Zone declares its members, so a new field goes at its declared
    // place.
    List<Zone> zones;
    // Stops are filled by position, so no value may be left out of the middle. In every stop the
    // sixth number comes 30 or 60 before the first, and the third lies just after the first and
    // below the second where one is given: here 1530, 1590, 1596, 1800. The last stop passes {} as
    // its second value, which leaves that member empty or zero, and .end, here 4140, lies beyond
    // all the stops' numbers.
    zones.add(Zone{
        .tag = "videoTropicalZone",
        .video = "VideoEcoriumTropicalZone.mp4",
        .sign = {{536, -709, -676}, {0, 92, 0}},
        .voice = na_12_01_02,
        .end = 4140,
        .stops = {{1590,
                   1800,
                   1596,
                   na_12_01_03,
                   0,
                   1530,
                   {{286, -92, -1653}, {0, 141, 0}},
                   {{286, -92, -1653}, {0, 141, 0}}},
                  {3240,
                   3420,
                   3251,
                   na_12_01_05,
                   1,
                   3180,
                   {{605.6f, -94, -754.8f}, {11, 105.9f, 0}},
                   {{395.5f, -669, -1126}, {11, 121.3f, 0}}},
                  {3900,
                   {},
                   3914,
                   na_12_01_04,
                   2,
                   3840,
                   {{552.8f, -187.5f, -719.9f}, {11, 100, -1}},
                   {{156.7f, -383.7f, 209.8f}, {11, 42, -1}}}},
        .plantVideos = {"01-1 videoFicusAltissima.mp4", "01-2 videoCoffeaArabica.mp4", "01-3 videoRoyalPalm.mp4"},
        .mainName = "열대관",
        .environment = "환경\n : 여름 35°C이하 / 겨울 22°C이상 / 습도 60-90%",
        .population = "개체수\n : 식물 700여 종",
        .character = "특징\n : 1년 내내 비가 내리고 상록활엽수림이 있는\n   열대우림 중 아시아, 중남미, 아프리카의 열대우림에\n   사는 식물들을 볼 수 있다.",
        .plants = {plant("알타시마 고무나무", "동남아시아", ".",
                         "<color=#2BE8DF>뽕나무과</color> 25~30미터까지 자라기도 하며 고무를 만드는데 사용할 수 있지만 품질이 낮은 고무가 만들어지기 때문에 알타시마 고무나무는 주로 나무 껍질을 밧줄을 만드는데 사용한다."),
                   plant("아라비카 커피나무", "에디오피아", "800m~2,000m 이상의 열대 고지대",
                         "아라비카 커피나무는 가장 많이 이용되는 커피 품종이다. 커피나무가 높이 자라면 열매가 많이 자라지 않기 때문에 높이를 일정하게 유지하여 커피 열매를 많이 맺게 한다."),
                   plant("대왕야자", "호주 및 하와이 연안", ".",
                         "30m까지 자라며 주로 공원의 관상용으로 재배된다. 습한 곳에서 잘 자라며 원주민들은 잎사귀들을 태워 지혈 효과에 사용하기도 한다.")},
    });
    // The fifth values run 0, 1, 2, 4, 3 here, not in stop order. Within each zone they are
    // distinct and cover 0 up to the number of plants less one, which has to stay so when a plant
    // is added or removed. The voices are out of sequence too (08, 10, 11, 09, 07), so neither can
    // be worked out from a stop's position.
    zones.add(Zone{
        .tag = "videoDesert",
        .video = "VideoEcoriumDesert.mp4",
        .sign = {{413.92f, -687, -762.8f}, {0, 84.5f, 0}},
        .voice = na_12_01_06,
        .end = 3910,
        .stops = {{690,
                   900,
                   694,
                   na_12_01_08,
                   0,
                   630,
                   {{408, -81.1f, -429.3f}, {0, 75.1f, 0}},
                   {{300, -247.2f, -158.8f}, {0, 50.5f, 0}}},
                  {1230,
                   1380,
                   1237,
                   na_12_01_10,
                   1,
                   1170,
                   {{601, -338.4f, -796.8f}, {34, 94.1f, 0}},
                   {{123.5f, -778.35f, -29.1f}, {22.2f, 62.1f, 0}}},
                  {1650,
                   1800,
                   1659,
                   na_12_01_11,
                   2,
                   1620,
                   {{470.4f, -147, -376.8f}, {7, 72.2f, 0}},
                   {{113.6f, -471.4f, 142.3f}, {7, 42.91f, -3.53f}}},
                  {2100,
                   2250,
                   2112,
                   na_12_01_09,
                   4,
                   2070,
                   {{530, -129.4f, -281.3f}, {0, 74.1f, 0}},
                   {{378.7f, -513.6f, -816.6f}, {0, 113, 0}}},
                  {2670,
                   {},
                   2685,
                   na_12_01_07,
                   3,
                   2640,
                   {{627.4f, -114.4f, -788.3f}, {-3.5f, 89, -1.7f}},
                   {{627.4f, -114.4f, -788.3f}, {-3.5f, 89, -1.7f}}}},
        .plantVideos = {"02-1 videoSaguaro.mp4", "02-2 videoAloe.mp4", "02-3 videoAloeMarlothii.mp4",
                        "02-4 videoEchinocactusGrusonii.mp4", "02-5 videoCereusForbesii.mp4"},
        .mainName = "사막관",
        .environment = "환경\n : 여름 35°C이하 / 겨울 8-16°C / 습도 10-70%",
        .population = "개체수\n : 식물 300여 종",
        .character = "특징\n : 연평균 강수량이 250mm 이하로 건조하고\n   한 겨울에도 10°C이상 온도가 유지되는 더운\n   지역이다.",
        .plants = {plant("변경주", ".", "미국 애리조나, 멕시코 소노라 사막지역",
                         "150년 이상 살 수 있으며 75년 이상이 되어야 가지가 자라나지만 죽을 때까지 가지를 만들지 않는 경우도 있다. 미국에서는 어떤 이유로든 훼손하지 못하도록 법으로 정해져 있다."),
                   plant("알로에 베라", "중동, 마다가스카르, 아프리카 남부", ".",
                         "여러해살이 다육식물로 종자 또는 꺾꽂이로 번식하며 소형종은 분재된다."),
                   plant("알로에 마를로티이", ".", "남아프리카의 산악지대와 해안지대",
                         "잎이 최대 1.5m까지 자라며 일반적으로 잎 표면이 가시로 덮여 있다."),
                   plant("체레우스 포르베시이", ".", "브라질, 볼리비아, 아르헨티나 등 남미",
                         "16~24°C에서 잘 자라며 최소 8°C 이상을 유지해 주어야 한다. 최대 2~3m까지 자라며 성장 속도가 빠른 편이다."),
                   plant("에키노칵투스 그루소니이", ".", "반건조지대, 사막지역, 고산지역",
                         "선인장은 다육식물의 일종인데, 다육식물은 건조한 환경에 견디기 위해 수분을 저장하는 조직을 진화시킨 식물들을 말한다.")},
    });
    // The last two stops share 1920, 1921 and 1890 as well as their first position, and differ in
    // voice, fifth value and the remaining coordinates. Both pass {} as the second value and set
    // the extra flag at the end, which the other stops leave at its default. Change the shared
    // numbers in both, or the pair no longer coincides.
    zones.add(Zone{
        .tag = "videoMediterraneanSea",
        .video = "VideoEcoriumMediterraneanSea.mp4",
        .sign = {{351.4f, -652.8f, -861.5f}, {13, 100.5f, 0}},
        .voice = na_12_01_12,
        .end = 2130,
        .stops = {{840,
                   990,
                   842,
                   na_12_01_16,
                   0,
                   810,
                   {{-609.1f, -100, 302.5f}, {17, -17.1f, 0}},
                   {{-947.5f, -217.1f, 302.5f}, {17, -17.1f, 0}}},
                  {1380,
                   1530,
                   1381,
                   na_12_01_17,
                   1,
                   1320,
                   {{-317.5f, -74.2f, 484.6f}, {0, 8.5f, 0}},
                   {{-1052.7f, -601.6f, 137}, {23, -23.6f, 0}}},
                  {1920,
                   {},
                   1921,
                   na_12_01_15,
                   2,
                   1890,
                   {{478, -424.8f, -744.4f}, {7.7f, 88.7f, -2.8f}},
                   {{611, -424.8f, -382}, {7.7f, 88.7f, -2.8f}},
                   true},
                  {1920,
                   {},
                   1921,
                   na_12_01_14,
                   3,
                   1890,
                   {{478, -424.8f, -744.4f}, {0, 94, 0}},
                   {{552.2f, -262.5f, -733.4f}, {0, 94, 0}},
                   true}},
        .plantVideos = {"03-1 videoBaobab.mp4", "03-2 videoOlive.mp4", "03-3 videoSarracenia.mp4",
                        "03-3 videoAKindOfPitcherPlant.mp4"},
        .mainName = "지중해관",
        .environment = "환경\n : 여름 35°C이하 / 겨울 10°C이상 / 습도 40-60%",
        .population = "개체수\n : 식물 300여 종",
        .character = "특징\n : 잎이 작고 단단하며 키가 작은 경엽수림이 분포한다.",
        .plants = {plant("바오밥나무", ".", "열대 아프리카",
                         "높이 20m, 가슴높이둘레 10m, 퍼진 가지 길이 10m 정도로 원줄기는 술통처럼 생긴 세계에서도 큰 나무 중의 하나이다. 아프리카에서는 신성한 나무 중 하나로 꼽고 있다."),
                   plant("올리브나무", ".", "지중해, 아시아, 아프리카 일부",
                         "7m 정도로 자라는 올리브나무는 잎, 열매, 나무 등 모든 부분이 유용하게 쓰임."),
                   plant("사라세니아", ".", "미국, 캐나다 동남부",
                         "벌레잡이통풀의 한 종류로 나팔 모양의 잎 안 쪽에 꿀을 분비하여 곤충을 유혹한 뒤 아래쪽으로 향한 털이 밖으로 나오지 못하게 한다."),
                   plant("끈끈이주걱", ".", "사막을 제외한 전 세계",
                         "대표적인 식충식물로 털 끝에 이슬이 맺힌 것 같은 액체가 달려 있는데 곤충이 이것을 꿀로 착각하여 앉으면 곤충이 끈끈한 액체에 달라 붙게 된다.이후 소화액으로 곤충의 영양분을 빨아들인다.")},
    });
    // Stops are sorted by their numbers and not by the fifth value, which goes 1, 0 here. Where a
    // stop gives a second value, it lies below the sixth value of the next stop, 1770 against 2280
    // in this zone, so neighbouring stops do not overlap.
    zones.add(Zone{
        .tag = "videoTemperateZone",
        .video = "VideoEcoriumTemperateZone.mp4",
        .sign = {{440.4f, -504.5f, -774.4f}, {0, 86, 0}},
        .voice = na_12_01_18,
        .end = 2490,
        .stops = {{1620,
                   1770,
                   1621,
                   na_12_01_21,
                   1,
                   1560,
                   {{577.7f, 65.3f, -767.6f}, {5, -253, 0}},
                   {{364.4f, -575.7f, -919.6f}, {5, -253, 0}}},
                  {2340,
                   {},
                   2341,
                   na_12_01_20,
                   0,
                   2280,
                   {{501.6f, -90, -828}, {0, 96.2f, 0}},
                   {{266.5f, -490, -1315.6f}, {0, 132, 0}}}},
        .plantVideos = {"04-1 videoSoapberry.mp4", "04-2 videoSiebold's Chinquapin.mp4"},
        .mainName = "온대관",
        .environment = "환경\n : 여름 상온 / 겨울 0°C / 습도 50-60%",
        .population = "개체수\n : 식물 120여 종",
        .character = "특징\n : 사계절의 뚜렷한 기후와 생태계의 다양성을\n   볼 수 있다.",
        .plants = {plant("구실잣밤나무", ".", "한국 남부 섬 지방, 일본, 중국, 인도 등",
                         "바닷가 산기슭에서 자라며 열매를 식용으로 사용한다. 나무를 건축이나 목재 기구를 만드는데 사용한다."),
                   plant("무환자나무", ".", "전라북도 지역에 분포",
                         "쌍떡잎 식물로 잎은 어긋나 있고, 긴 잎자루와 4~6쌍의 작은 잎을 가지고 있다.")},
    });
    // The only stop is also the last one, so its second value is {}. The sign has the same six
    // numbers as the tropical zone's but is written out separately, so a change to one does not
    // carry over. As in the other zones, plants and plantVideos have equally many entries, here
    // one each.
    zones.add(Zone{
        .tag = "videoPolarRegion",
        .video = "VideoEcoriumPolarRegion.mp4",
        .sign = {{536, -709, -676}, {0, 92, 0}},
        .voice = na_12_01_22,
        .end = 1140,
        .stops = {{840,
                   {},
                   841,
                   na_12_01_24,
                   0,
                   780,
                   {{583.7f, 44.5f, -969.3f}, {0, 130, 0}},
                   {{293, -420, -1079}, {0, 130, 0}}}},
        .plantVideos = {"05-1 videoBirch.mp4"},
        .mainName = "극지관",
        .environment = "환경\n : -10°C",
        .population = "개체수\n : 식물 20여 종(30개체)",
        .character = "특징\n : 온대 지역에서 극지방에 도달하기까지의\n   생태 변화를 살펴볼 수 있도록 조성되었다.",
        .plants = {plant("자작나무 (모형)", ".", "한국, 북유럽",
                         "북한의 산악지방부터 시베리아, 유럽 북부까지 분포하며 얇은 껍질이 잘 벗겨져 종이 대용으로 이용한다.")},
    });
    return zones;
}
// clang-format on

}  // namespace

// Callers share one const table that lives until the program ends, so references into it can be
// kept.
const List<Zone>& zones() {
    // Built on the first call; later calls go straight to the return. The language makes two
    // threads that arrive together still build it once. makeZones() must not call zones(), because
    // re-entering the initialization of a local static is undefined.
    static const List<Zone> all = makeZones();
    return all;
}

// The pointer to member picks the field, so one loop serves every String member of Zone. The
// result has one entry per zone in table order, entry 1 being the desert's, and is a fresh list
// the caller may change without touching the table.
List<String> zoneColumn(String Zone::* field) {
    List<String> column;
    for (const Zone& zone : zones()) column.add(zone.*field);
    return column;
}

// zone is an index into zones(), so it has to be 0 to 4. The column's length varies with it: five
// entries for the desert (1), one for the polar zone (4). Origin and habitat texts arrive with
// their indent already in place.
List<String> plantColumn(int zone, String Plant::* field) {
    List<String> column;
    for (const Plant& plant : zones()[zone].plants) column.add(plant.*field);
    return column;
}

// Takes a bare file name as the table stores it: "VideoEcoriumDesert.mp4" is passed on as
// "video/VideoEcoriumDesert.mp4", together with the lesson's id, to fill the server's text
// pattern. A name that already had the folder in front would get it twice.
String domeVideo(StringView file) {
    return formatText(StringStaticExtentions::NORVALE_SERVER(), "e142001039", "video/" + String(file));
}

}  // namespace vq::app::e142001039
