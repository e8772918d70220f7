#!/usr/bin/env python3
"""Writes bench/boards/_Levels/Stress.json: the benchmark's stress board.

40 stations on a wide floor (10 cook stations at their full power of 6, 12 ingredient stations,
6 tools, 4 plates, 8 tables), 40 customers to serve (about 30 on the floor at once), a few obstacles. The benchmark lays the lines itself, so the
board starts with none. Run from the repository root: python3 tools/bench/make_stress_board.py
"""
import json
import os


def node(template, name, kind, index, pos, power=1, active=False):
    return {
        "template": "Nodes/" + template,
        "name": name,
        "position": [pos[0], 0, pos[1]],
        "fields": {"NodeController": {"type": kind, "productIndex": index,
                                      "startActive": active, "startPower": power}},
    }


def row(count, z, x0, x1):
    step = (x1 - x0) / max(count - 1, 1)
    return [(round(x0 + i * step, 2), z) for i in range(count)]


def main():
    nodes = []
    for i, p in enumerate(row(10, -13, -13, 13)):
        nodes.append(node("CookNode", "Chef %d" % (i + 1), "Cook", 0, p, power=6, active=True))
    for i, p in enumerate(row(12, -7, -13, 13)):
        nodes.append(node("IngredientNode", "Ingredient %d" % (i + 1), "Ingredient", i % 10, p))
    for i, p in enumerate(row(6, -1, -12, 12)):
        nodes.append(node("ToolNode", "Tool %d" % (i + 1), "Tool", i % 5, p))
    for i, p in enumerate(row(4, 3, -9, 9)):
        nodes.append(node("PlateNode", "Plate %d" % (i + 1), "Plate", 0, p))
    tables = [node("TableNode", "Table %d" % (i + 1), "Table", 0, p) for i, p in enumerate(row(8, 8, -12, 12))]

    def obstacle(name, x, z):
        return {"name": name, "layer": 11, "position": [x, 0, z], "components": [
            {"type": "BoxCollider", "fields": {"size": [1.2, 1, 1.2], "center": [0, 0.5, 0]}},
            {"type": "NavMeshObstacle", "fields": {"shape": "Box", "size": [1.2, 1, 1.2]}}]}

    board = {
        "name": "Stress",
        "components": [{"type": "Level", "fields": {
            "customerCount": 40, "forcedOrderIndexes": [0, 3],
            "possibleOrderIndexes": [0, 1, 3, 4], "unlockedFoodIndex": -1, "tutorialNodes": []}}],
        "children": [
            {"name": "Environment", "components": [{"type": "Environments", "fields": {"virtualCamera": "@camera"}}],
             "children": [{"name": "CameraRig", "id": "camera", "tag": "MainCamera", "position": [0, 30, -18],
                           "rotation": [58, 0, 0],
                           "components": [{"type": "CameraComponent", "fields": {"fieldOfView": 60}}]}]},
            {"name": "Mechanics", "components": [{"type": "Mechanics", "fields": {
                "deleteCircle": "@deleteCircle", "customerLineStartPosition": "@queueStart",
                "customerLineLeavePosition": "@queueLeave"}}],
             "children": [{"name": "DeleteCircle", "id": "deleteCircle", "active": False},
                          {"name": "CustomerLineStart", "id": "queueStart", "position": [-12, 0, 13]},
                          {"name": "CustomerLineLeave", "id": "queueLeave", "position": [-15, 0, 15]}]},
            {"name": "Elements", "components": [{"type": "Elements", "fields": {
                "nodesHolder": "@nodes", "tablesHolder": "@tables", "obstacleHolder": "@obstacles",
                "linesHolder": "@lines", "customersHolder": "@customers", "waitersHolder": "@waiters"}}],
             "children": [
                 {"name": "Floor", "layer": 10, "components": [
                     {"type": "NavMeshSurface", "fields": {"min": [-16, -15], "max": [16, 16], "height": 0}},
                     {"type": "BoxCollider", "fields": {"size": [32, 0.1, 31], "center": [0, -0.05, 0.5]}}]},
                 {"name": "Nodes", "id": "nodes", "children": nodes},
                 {"name": "Tables", "id": "tables", "children": tables},
                 {"name": "Obstacles", "id": "obstacles",
                  "children": [obstacle("Crate %d" % (i + 1), x, 5.5) for i, x in enumerate((-6, 0, 6))]},
                 {"name": "Lines", "id": "lines"},
                 {"name": "Customers", "id": "customers"},
                 {"name": "Waiters", "id": "waiters"}]}]}
    out = os.path.join("bench", "boards", "_Levels", "Stress.json")
    with open(out, "w") as f:
        json.dump(board, f, indent=1)
        f.write("\n")
    print("wrote", out, "with", len(nodes) + len(tables), "stations")


if __name__ == "__main__":
    main()
