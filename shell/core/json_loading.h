#pragma once

#include "shell/core/catalogue_records.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// Reads all that the catalogue needs, anew in each catalogue scene, and adds entries to the count files.
/// The lists are complete once `OnInited` is set; the favourites and the used list are then changed by their screens.
class JsonLoading : public SingletonBase<JsonLoading> {
public:
    bool OnInited = false;

    List<sSettingData> SettingDataList;
    List<sEduJsonData> EduJsonDataList;
    /// Content codes.
    List<String> OpenEduJsonDataList;
    List<String> Favor1EduJsonDataList, Favor2EduJsonDataList, Favor3EduJsonDataList, Favor4EduJsonDataList;
    List<String> UsedEduJsonDataList;  ///< the most recent first
    List<String> PopulEduJsonDataList;
    Value FavJsonData;  ///< the favourites file as read

    /// The server's version file, and its map from content code to package size in bytes. Null until they arrive.
    static inline Value appVersion, nodeSizeApp;

    bool IsTestVersion() const { return _isTestVersion; }
    /// Null for a code that is not in the catalogue.
    const sEduJsonData* recordOf(const String& code) const;
    /// Moves the code to the front of the used list.
    void SetUsedEduJsonDataList(const String& code);
    void GetKeyAndSetFavor(const String& code, bool isFavourite);

    static std::optional<String> GetFavorJson(const String& path);
    void LoadJsonVersion(const String& path);
    void LoadJsonData_3(const String& path);
    void download_version_file() { run(download_version_file_go()); }
    void download_tester_for_filesize() { run(work_tester_for_filesize()); }

    // The count files. While its file is missing or broken, nothing is counted.

    void AddContentsPlayCount(const String& code);
    void AddLogCount();
    /// A lesson's install counts once, ever.
    void AddContentInstallCount(const String& code);
    void GetOldInstallCount();

private:
    void wake() override;

    Routine coLoadJsonFile();
    Routine download_version_file_go();
    Routine work_tester_for_filesize();
    /// Stores a server file under `name` and hands its path to `read`.
    Routine coFetchServerFile(String address, String name, String savedLog, Callback<String> read);
    void readSettings();
    void readPersonalLists();
    void readCatalogue();

    bool _isTestVersion = false;     ///< read the open list of test builds
    Map<String, int> m_EduJsonKeys;  ///< content code to position in `EduJsonDataList`

    VQ_EXPOSE(JsonLoading, _isTestVersion, download_version_file, download_tester_for_filesize)
};

}  // namespace vq::app
