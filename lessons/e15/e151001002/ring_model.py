#!/usr/bin/env python3
"""Writes media/CopperRing.gltf: a copper wire bent into a ring, skinned to two chains of bones that run both ways
round from "RingRoot" and meet at a seam, where "_3_2_2_2" faces "_0_4_1_2". Run it again after changing a measure."""

import base64
import json
import math
import os
import struct

RADIUS, THICKNESS = 1.5, 0.09
AROUND, SIDES, CHAIN = 96, 10, 6
STEP = 0.97 * math.pi / CHAIN  # the two tips stop just short of each other

def point(angle):
    return [RADIUS * math.cos(angle), 0.0, RADIUS * math.sin(angle)]

names = ["RingRoot"] + [f"Ring_3_{k}" for k in range(1, CHAIN)] + ["_3_2_2_2"]
names += [f"Ring_0_{k}" for k in range(1, CHAIN)] + ["_0_4_1_2"]
angles = [0.0] + [-k * STEP for k in range(1, CHAIN + 1)] + [k * STEP for k in range(1, CHAIN + 1)]
parents = [-1] + [k - 1 for k in range(1, CHAIN + 1)] + [0] + [CHAIN + k - 1 for k in range(2, CHAIN + 1)]

def bone(side, k):
    return 0 if k == 0 else (k if side < 0 else CHAIN + k)

positions, normals, joints, weights, indices = [], [], [], [], []
for j in range(AROUND + 1):
    angle = -math.pi + 2 * math.pi * j / AROUND
    middle, out = point(angle), [math.cos(angle), 0.0, math.sin(angle)]
    along = abs(angle) / STEP
    first = min(int(along), CHAIN)
    share = 0.0 if first == CHAIN else along - first
    side = -1 if angle < 0 else 1
    for i in range(SIDES):
        turn = 2 * math.pi * i / SIDES
        n = [math.cos(turn) * out[0], math.sin(turn), math.cos(turn) * out[2]]
        positions += [middle[a] + THICKNESS * n[a] for a in range(3)]
        normals += n
        joints += [bone(side, first), bone(side, min(first + 1, CHAIN)), 0, 0]
        weights += [1 - share, share, 0.0, 0.0]
for j in range(AROUND):
    for i in range(SIDES):
        a, b = j * SIDES + i, j * SIDES + (i + 1) % SIDES
        c, d = a + SIDES, b + SIDES
        indices += [a, b, c, b, d, c]

binds = []
for k, angle in enumerate(angles):
    p = point(angle)
    binds += [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -p[0], -p[1], -p[2], 1]

chunks, views, accessors = [], [], []
def add(data, fmt, count, kind, component, target=None, bounds=False):
    raw = struct.pack(f"<{len(data)}{fmt}", *data)
    offset = sum(len(c) for c in chunks)
    chunks.append(raw + b"\0" * (-len(raw) % 4))
    view = {"buffer": 0, "byteOffset": offset, "byteLength": len(raw)}
    if target:
        view["target"] = target
    views.append(view)
    accessor = {"bufferView": len(views) - 1, "componentType": component, "count": count, "type": kind}
    if bounds:
        accessor["min"] = [min(data[a::3]) for a in range(3)]
        accessor["max"] = [max(data[a::3]) for a in range(3)]
    accessors.append(accessor)
    return len(accessors) - 1

count = len(positions) // 3
attributes = {
    "POSITION": add(positions, "f", count, "VEC3", 5126, 34962, True),
    "NORMAL": add(normals, "f", count, "VEC3", 5126, 34962),
    "JOINTS_0": add(joints, "B", count, "VEC4", 5121, 34962),
    "WEIGHTS_0": add(weights, "f", count, "VEC4", 5126, 34962),
}
triangles = add(indices, "H", len(indices), "SCALAR", 5123, 34963)
inverse = add(binds, "f", len(angles), "MAT4", 5126)

nodes = [{"name": "Ring", "mesh": 0, "skin": 0}]
for k, name in enumerate(names):
    here, above = point(angles[k]), point(angles[parents[k]]) if parents[k] >= 0 else [0, 0, 0]
    node = {"name": name, "translation": [here[a] - above[a] for a in range(3)]}
    children = [c + 1 for c, p in enumerate(parents) if p == k]
    if children:
        node["children"] = children
    nodes.append(node)

buffer = b"".join(chunks)
gltf = {
    "asset": {"version": "2.0"},
    "scene": 0,
    "scenes": [{"nodes": [0, 1]}],
    "nodes": nodes,
    "skins": [{"joints": list(range(1, len(names) + 1)), "skeleton": 1, "inverseBindMatrices": inverse}],
    "meshes": [{"primitives": [{"attributes": attributes, "indices": triangles, "material": 0}]}],
    "materials": [{"name": "Copper", "pbrMetallicRoughness": {"baseColorFactor": [0.83, 0.54, 0.33, 1]}}],
    "buffers": [{"byteLength": len(buffer),
                 "uri": "data:application/octet-stream;base64," + base64.b64encode(buffer).decode()}],
    "bufferViews": views,
    "accessors": accessors,
}
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "media", "CopperRing.gltf"), "w") as out:
    json.dump(gltf, out, separators=(",", ":"))
    out.write("\n")
