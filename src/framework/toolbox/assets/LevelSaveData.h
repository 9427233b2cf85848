#pragma once

// How far a level with enemies has come.
class LevelSaveData {
public:
    int Id() const { return id; }
    void SetId(int value) { id = value; }
    int EnemyLeft() const { return enemyLeft; }
    void SetEnemyLeft(int value) { enemyLeft = value; }

private:
    int id = 0, enemyLeft = 0;
};
