#!/usr/bin/env python3
"""Generate every configuration table of the game as CSV.

Run from anywhere: ``python3 tools/gen_tables.py [--out ASSETS_DIR]``. The script writes
assets/ComResources/Data/<Table>.csv and <Table>zh.csv (the sixteen merge-board tables;
"zh" holds the Chinese texts, numbers are the same) and the four battle tables
assets/Data/gameLevelPool.csv, GunTypePool.csv, LevelAndEnemyGradePool.csv and
EnemyGradeAndHpPool.csv. Files are UTF-8 without BOM, CRLF line ends, RFC 4180
quoting, first row = column names. Numbers use "." as decimal mark. Standard library only;
the output is deterministic.

Formulas (L = gun level 1..50, M = best gun level 1..50, p = player level 1..40,
N = campaign level 0..300; sig3(x) rounds to three significant digits; money(x) is the
game's money text: two decimals with K, M, B, T, P, E, Z, Y by powers of 1000):

Guns (BowsPool, 50 rows, row index = gun id = L - 1)
  price(L)            = sig3(100 * 2.35^(L-1))           -> gun_price = money(price)
  profit_per_sec(L)   = sig3(2 * 2.12^(L-1))
  revenue_cycle(L)    = 4 + (L-1) // 10                  seconds between income pops
  cycle_revenue(L)    = sig3(profit_per_sec * revenue_cycle)
  payback(L)          = price / profit = 50 s * 1.1085^(L-1): 50 s at level 1, about
                        2 min at 10, 6 min at 20, 17 min at 30, 1.5 h at 47
  plane_price_coefficient = 1.07 (every coin purchase makes that gun 7 % dearer)
  merge_exp(L)        = L
  diamond_price(L)    = 10 + 2 * (L-1)
  AD_reward_diamond   = 1 + L // 3                       (unlock reward)
  Merging two guns of level L gives one of L+1 earning 2.12/2 = 1.06 times as much and
  frees a space. Prices grow faster per level (2.35) than the quick-buy weights (2.105),
  so the quick buy offers the lowest listed level until its price growth makes the next
  level the better buy.

Quick buy (QuickBuyPool, row M-1)
  coin_buy            = c0, c0-1, ... (at most 5 levels, none below 1), c0 = max(1, M-3)
  diamond_buy         = max(1, M-2)
  AD_gift             = max(1, c0-1)                     (free for a video)
Free level-up after a purchase (FreeLevelUpPool, row k = c0 - bought level)
  k:           0    1    2    3
  chance (%): 10   15   20   25
  plus_level:  1    1    2    2     (bought id + plus_level <= 47, so the offer stays a gun)
Free gifts (FreeGiftPool, row M-1): level max(1, M-5) with weight 70 %, else max(1, M-4)
Air drops and four-gun rewards (AirDropPool, row M-1): max(1, M-4) at 60 %, else max(1, M-3)

Player levels (PlayerLevelData, p = 1..40)
  level_up_exp(p)     = floor(5 + 3 * (p-1)^1.5 + 0.5)   (5, 8, 13, 21 ... 736)
  max_space(p)        = min(p + 3, 12)
  reward_diamond(p)   = 0 for p <= 3, else 5 * (1 + p // 10)
  level_up_reward(p)  = money(price(min(50, p + 5)))     (shown from level 10 on)
Buff cards (BuffCardPool): 9 income cards (card1 = 1) then 7 discount cards (card1 = 2)
  income card k = 1..9:   +10 20 30 40 60 80 100 150 200 % income, price money(price(5k+3))
  discount card k = 1..7: -5 10 15 20 25 30 40 % price,   price money(price(6k+4))
  Card names carry their number k ("Discount Card 3"): the price factor finds the
  discount card by the digit in its name.
Offline income (OfflineIncomePool): row k = 0..24 covers [3600 k, 3600 (k+1)) s, so the
  last row ends at 90000 s, above the one-day cap of 86400 s; revenue_multiple (%) is
  50 for hours 0-3, 40 for 4-7, 35 for 8-11, 30 for 12-17 and 25 from hour 18 on.
Time items (TimeItemPool): 4, 24 and 48 hours of income for 20, 100 and 180 diamonds.
Sign-in (SignInPool): days 1..7 pay 5, 5, 10, 10, 15, 20, 50 diamonds.
Lucky wheel (LuckyWheelPool), fixed meanings by row: 0 coins of 24 h (10 %), 1 four guns
  (20 %), 2 twenty diamonds (10 %), 3 income boost (20 %), 4 coins of 4 h (25 %),
  5 speed-up (15 %); the weights sum to 100.
Daily video gifts (DailyADPool): ids 1..7: Gun 2, Diamond 5, Gold 30 min, Gun 3,
  Diamond 10, Gold 60 min, Diamond 20 (id 3 is a Gold row).
Achievements (AchievementPool): one per level L = 2..50 (merges that produce level L):
  getNum = max(1, floor(30 * 0.93^(L-2) + 0.5)), diamond = 5 + L // 2,
  starNum = 1 + (L-2) // 10.
Commander tasks (RankTaskPool): ids 1..8 in the meanings of the battle counters; gold is
  the reward in minutes of income. Ranks (RankRewardPool): 10 ranks after 1, 3, 6, 10,
  15, 21, 28, 36, 45, 55 completed tasks, paying 10, 15, 20, 30, 40, 50, 60, 80, 100, 150
  diamonds.
Daily missions (DailyMissionPool): the two fixed daily tasks (3 videos: 5 diamonds;
  5 merges: 20000 coins).

Battle (levels N = 0..300; N = 0 is the tutorial battle)
  grade(N)            = 1 + N // 5                       (1..61)
  hp(grade)           = floor(80 * 1.05^(grade-1) + 0.5) (80 .. 1494)
  TotalCount(N)       = 3 for N = 0, else min(40, 5 + N // 8)
  knife               = TotalCount * 20 // 100 from N >= 3, else 0
  grenade             = TotalCount * 15 // 100 from N >= 6, else 0
  pistol              = TotalCount * 30 // 100
  rifle (AKEnemy)     = TotalCount - knife - grenade - pistol; sniper = rocket = 0
  Wave                = ceil(TotalCount / 6); StartPoint = 1 for N = 0, 2 up to N = 10,
                        then 3 (a battle scene needs at least 3 "startPoint" objects)
  EnemyBlood          = hp(grade(N)) (informational)
  ShotHeadCount       = min(TotalCount // 2, 1 + N // 25); LianShaCount = 2 + N // 60
Battle guns (GunTypePool, Id = L): a(L) = 10 * 1.065^(L-1), rounded to 0.1
  automatic: Attack a,        Speed 0.10 s, BulletCount 30 + 5 * (L // 10), Range 100
  twin pistols (7): a,        0.15 s, 24, 80
  shotgun (8, 16, 23): 0.35 a per ray (five rays), 0.60 s, 8, 30
  sniper rifle (20, 34, 42-45): 3 a, 1.00 s, 5, 150
  grenade launcher (41, 49): a, 0.80 s, 6, 100 (the blast does its own damage)
  50 (rotary gun; also the powerful-gun boost's interval and reach): a, 0.06 s, 100, 100
  With a gun of about level 1 + N / 6 a body shot takes about 8 hits at every stage;
  headshots do three times the damage.
"""

import argparse
import csv
import math
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# Money text bands: (upper limit, factor, suffix). The limits from 1e12 on are the
# single-precision values nearest the powers of 1000, as the game compares them.
BANDS = [
    (1000.0, 1.0, ""),
    (1000000.0, 0.001, "K"),
    (1e9, 1e-6, "M"),
    (999999995904.0, 1e-9, "B"),
    (999999986991104.0, 1e-12, "T"),
    (9.999999843067494e17, 1e-15, "P"),
    (1.0000000200408773e21, 1e-18, "E"),
    (1.0000000138484279e24, 1e-21, "Z"),
]


def money(amount):
    """The game's money text of an amount."""
    for limit, factor, suffix in BANDS:
        if amount < limit:
            return "%.2f%s" % (amount * factor, suffix)
    return "%.2fY" % (amount * 1e-24)


def sig3(x):
    """x rounded to three significant digits."""
    if x == 0:
        return 0.0
    digits = 3 - int(math.floor(math.log10(abs(x)))) - 1
    return round(x, digits)


def num(x):
    """A number cell: integers without a decimal point, others in shortest form."""
    if isinstance(x, int):
        return str(x)
    if float(x).is_integer() and abs(x) < 1e15:
        return str(int(x))
    return format(float(x), ".15g")


def round_half_up(x):
    return int(math.floor(x + 0.5))


# ---------------------------------------------------------------------------- guns

GUN_NAMES = [
    ("Rookie SMG", "新兵冲锋枪"), ("Hornet SMG", "黄蜂冲锋枪"), ("Falcon Carbine", "猎鹰卡宾枪"),
    ("Raptor SMG", "迅猛龙冲锋枪"), ("Cobra Rifle", "眼镜蛇步枪"), ("Jackal Carbine", "胡狼卡宾枪"),
    ("Twin Fangs", "双牙手枪"), ("Thunder Shotgun", "雷霆霰弹枪"), ("Storm Rifle", "风暴步枪"),
    ("Panther Rifle", "黑豹步枪"), ("Lone Wolf Rifle", "孤狼突击步枪"), ("Ranger Carbine", "游骑兵卡宾枪"),
    ("Phantom SMG", "幻影冲锋枪"), ("Tiger Assault Rifle", "猛虎突击步枪"), ("Striker Rifle", "前锋步枪"),
    ("Breacher Shotgun", "破门霰弹枪"), ("Vulture Rifle", "秃鹫步枪"), ("Sentinel Rifle", "哨兵步枪"),
    ("Bulldog Assault Rifle", "斗牛犬突击步枪"), ("Hawkeye Sniper", "鹰眼狙击枪"),
    ("Marauder Rifle", "掠夺者步枪"), ("Warden Carbine", "守望者卡宾枪"), ("Reaper Shotgun", "死神霰弹枪"),
    ("Lancer Assault Rifle", "长矛突击步枪"), ("Mamba SMG", "曼巴冲锋枪"), ("Grizzly Rifle", "灰熊步枪"),
    ("Titan Carbine", "泰坦卡宾枪"), ("Avenger Rifle", "复仇者步枪"), ("Nomad Assault Rifle", "游牧突击步枪"),
    ("Kraken Rifle", "海妖步枪"), ("Spectre SMG", "幽灵冲锋枪"), ("Rhino Assault Rifle", "犀牛突击步枪"),
    ("Tempest Rifle", "暴风雨步枪"), ("Longbow Sniper", "长弓狙击枪"), ("Hydra Rifle", "九头蛇步枪"),
    ("Valkyrie Carbine", "女武神卡宾枪"), ("Basilisk Assault Rifle", "蛇怪突击步枪"),
    ("Cyclone Rifle", "旋风步枪"), ("Gladiator Rifle", "角斗士步枪"), ("Inferno Assault Rifle", "炼狱突击步枪"),
    ("Quake Grenade Launcher", "震地榴弹枪"), ("Eagle Eye Sniper", "鹰眸狙击枪"),
    ("Night Owl Sniper", "夜枭狙击枪"), ("Deadshot Sniper", "神射狙击枪"), ("Horizon Sniper", "地平线狙击枪"),
    ("Juggernaut Rifle", "主宰步枪"), ("Leviathan Assault Rifle", "利维坦突击步枪"),
    ("Oblivion Rifle", "湮灭步枪"), ("Doomsday Grenade Launcher", "末日榴弹枪"),
    ("Apocalypse Rotary Gun", "天启转管枪"),
]
assert len(GUN_NAMES) == 50

SHOTGUNS = {8, 16, 23}
TWIN = {7}
GRENADE = {41, 49}
SNIPERS = {20, 34, 42, 43, 44, 45}


def gun_kind(level):
    if level in SHOTGUNS:
        return "shotgun", "霰弹枪"
    if level in TWIN:
        return "twin pistols", "双枪"
    if level in GRENADE:
        return "grenade launcher", "榴弹枪"
    if level in SNIPERS:
        return "sniper rifle", "狙击枪"
    if level == 50:
        return "rotary gun", "转管枪"
    return "automatic rifle", "自动步枪"


def price(level):
    return sig3(100 * 2.35 ** (level - 1))


def profit(level):
    return sig3(2 * 2.12 ** (level - 1))


def bows(zh):
    rows = []
    for level in range(1, 51):
        en_name, zh_name = GUN_NAMES[level - 1]
        kind_en, kind_zh = gun_kind(level)
        cycle = 4 + (level - 1) // 10
        rows.append({
            "gun_level": level,
            "name": zh_name if zh else en_name,
            "description": ("%d级%s" % (level, kind_zh)) if zh else ("Level %d %s" % (level, kind_en)),
            "icon": "Gun",
            "display_prefab": "ComResources/3DPrefabs/Gun/%d" % level,
            "revenue_cycle": cycle,
            "profit_per_sec": profit(level),
            "cycle_revenue": sig3(profit(level) * cycle),
            "merge_exp": level,
            "gun_price": money(price(level)),
            "plane_price_coefficient": 1.07,
            "diamond_price": 10 + 2 * (level - 1),
            "AD_reward_diamond": 1 + level // 3,
        })
    return rows


# ------------------------------------------------------------------ merge tables

def coin_top(best):
    return max(1, best - 3)


def quick_buy(zh):
    rows = []
    for best in range(1, 51):
        c0 = coin_top(best)
        coins = [lv for lv in range(c0, c0 - 5, -1) if lv >= 1]
        rows.append({
            "gun_level": best,
            "diamond_buy": str(max(1, best - 2)),
            "coin_buy": "/".join(str(lv) for lv in coins),
            "AD_gift": max(1, c0 - 1),
        })
    return rows


FREE_LEVEL_UP = [(0, 10, 1), (1, 15, 1), (2, 20, 2), (3, 25, 2)]


def free_level_up(zh):
    return [{"minus_level": k, "freelevelup_chance": c, "plus_level": p} for k, c, p in FREE_LEVEL_UP]


def gift_rows(first_back, weight):
    rows = []
    for best in range(1, 51):
        rows.append({
            "gun_level": best,
            "random_level_01": max(1, best - first_back),
            "random_weight_01": weight,
            "random_level_02": max(1, best - first_back + 1),
        })
    return rows


def free_gift(zh):
    return gift_rows(5, 70)


def air_drop(zh):
    return gift_rows(4, 60)


def player_levels(zh):
    rows = []
    for p in range(1, 41):
        rows.append({
            "user_level": p,
            "level_up_exp": round_half_up(5 + 3 * (p - 1) ** 1.5),
            "max_space": min(p + 3, 12),
            "level_up_reward": money(price(min(50, p + 5))),
            "reward_diamond": 0 if p <= 3 else 5 * (1 + p // 10),
        })
    return rows


INCOME_CARDS = [10, 20, 30, 40, 60, 80, 100, 150, 200]
DISCOUNT_CARDS = [5, 10, 15, 20, 25, 30, 40]


def buff_cards(zh):
    rows = []
    for k, pct in enumerate(INCOME_CARDS, start=1):
        rows.append({
            "id": len(rows) + 1,
            "name": ("收入卡%d" % k) if zh else ("Income Card %d" % k),
            "effect": ("收益提高%d%%" % pct) if zh else ("Income +%d%%" % pct),
            "coin_price": money(price(5 * k + 3)),
            "card1": 1,
            "discount": pct,
        })
    for k, pct in enumerate(DISCOUNT_CARDS, start=1):
        rows.append({
            "id": len(rows) + 1,
            "name": ("打折卡%d" % k) if zh else ("Discount Card %d" % k),
            "effect": ("枪械价格降低%d%%" % pct) if zh else ("Gun prices -%d%%" % pct),
            "coin_price": money(price(6 * k + 4)),
            "card1": 2,
            "discount": pct,
        })
    return rows


def offline_income(zh):
    def multiple(hour):
        if hour < 4:
            return 50
        if hour < 8:
            return 40
        if hour < 12:
            return 35
        if hour < 18:
            return 30
        return 25
    return [{"id": k + 1, "min_time": 3600 * k, "max_time": 3600 * (k + 1), "revenue_multiple": multiple(k)}
            for k in range(25)]


def time_items(zh):
    items = [(4, 20), (24, 100), (48, 180)]
    return [{"id": i + 1,
             "item": ("%d小时收益" % h) if zh else ("%d Hours Income" % h),
             "diamond_price": d} for i, (h, d) in enumerate(items)]


def sign_in(zh):
    return [{"check_in_days": d + 1, "reward_diamond": r} for d, r in enumerate([5, 5, 10, 10, 15, 20, 50])]


WHEEL = [
    ("24 Hours Income", "24小时收益", 10),
    ("4 Guns", "4把枪", 20),
    ("20 Diamonds", "20钻石", 10),
    ("Income x5 for 60s", "60秒5倍收益", 20),
    ("4 Hours Income", "4小时收益", 25),
    ("Speed x2 for 150s", "150秒2倍速度", 15),
]


def lucky_wheel(zh):
    return [{"id": i + 1, "prize": z if zh else e, "probability": p} for i, (e, z, p) in enumerate(WHEEL)]


def achievements(zh):
    rows = []
    for level in range(2, 51):
        need = max(1, round_half_up(30 * 0.93 ** (level - 2)))
        rows.append({
            "id": len(rows) + 1,
            "effort_desc": ("合成%d把%d级枪" % (need, level)) if zh else ("Merge %d gun%s of level %d" % (need, "" if need == 1 else "s", level)),
            "accept_gun_level": level,
            "diamond": 5 + level // 2,
            "effort_name": ("%d级枪械大师" % level) if zh else ("Level %d Gunsmith" % level),
            "getNum": need,
            "starNum": 1 + (level - 2) // 10,
        })
    return rows


def daily_missions(zh):
    return [
        {"id": 1, "task_desc": "观看3次视频" if zh else "Watch 3 videos", "accept_user_level": 1,
         "award": 0, "diamond": 5},
        {"id": 2, "task_desc": "合成5次" if zh else "Merge 5 times", "accept_user_level": 1,
         "award": 20000, "diamond": 0},
    ]


DAILY_AD = [("Gun", 2), ("Diamond", 5), ("Gold", 30), ("Gun", 3), ("Diamond", 10), ("Gold", 60), ("Diamond", 20)]


def daily_ad(zh):
    # The item names are the reward kinds the panel converts by exact name; no translation.
    return [{"id": i + 1, "item": item, "number": n} for i, (item, n) in enumerate(DAILY_AD)]


RANKS = [
    ("Private", "列兵", 1, 10), ("Corporal", "下士", 3, 15), ("Sergeant", "中士", 6, 20),
    ("Staff Sergeant", "上士", 10, 30), ("Second Lieutenant", "少尉", 15, 40), ("Lieutenant", "中尉", 21, 50),
    ("Captain", "上尉", 28, 60), ("Major", "少校", 36, 80), ("Colonel", "上校", 45, 100),
    ("General", "将军", 55, 150),
]


def rank_rewards(zh):
    return [{"id": i + 1, "task_desc": z if zh else e, "task_times": t, "diamond": d}
            for i, (e, z, t, d) in enumerate(RANKS)]


RANK_TASKS = [
    ("Kill enemies", "消灭敌人", "Kill 30 enemies in battle", "在战斗中消灭30个敌人", 30, 30),
    ("Use the powerful gun", "使用强力武器", "Switch on the powerful gun 3 times", "开启强力武器3次", 3, 20),
    ("Use the drone", "使用无人机", "Switch on the drone 3 times", "开启无人机3次", 3, 20),
    ("Kill knife bandits", "消灭持刀匪徒", "Kill 10 knife bandits", "消灭10个持刀匪徒", 10, 30),
    ("Kill grenade bandits", "消灭投弹匪徒", "Kill 8 grenade bandits", "消灭8个投弹匪徒", 8, 30),
    ("Kill pistol bandits", "消灭手枪匪徒", "Kill 15 pistol bandits", "消灭15个手枪匪徒", 15, 30),
    ("Kill rifle bandits", "消灭步枪匪徒", "Kill 20 rifle bandits", "消灭20个步枪匪徒", 20, 30),
    ("Kill enemies with{0}", "使用{0}消灭敌人", "Kill 20 enemies with the new gun", "使用新枪消灭20个敌人", 20, 40),
]


def rank_tasks(zh):
    return [{"id": i + 1, "task_type": i + 1, "task_desc": dz if zh else de,
             "task_target": tz if zh else te, "task_times": n, "gold": g}
            for i, (de, dz, te, tz, n, g) in enumerate(RANK_TASKS)]


MERGE_TABLES = [
    ("BowsPool", bows),
    ("SignInPool", sign_in),
    ("AirDropPool", air_drop),
    ("FreeGiftPool", free_gift),
    ("BuffCardPool", buff_cards),
    ("QuickBuyPool", quick_buy),
    ("TimeItemPool", time_items),
    ("LuckyWheelPool", lucky_wheel),
    ("AchievementPool", achievements),
    ("FreeLevelUpPool", free_level_up),
    ("PlayerLevelData", player_levels),
    ("DailyMissionPool", daily_missions),
    ("OfflineIncomePool", offline_income),
    ("DailyADPool", daily_ad),
    ("RankRewardPool", rank_rewards),
    ("RankTaskPool", rank_tasks),
]


# ----------------------------------------------------------------- battle tables

def grade(level):
    return 1 + level // 5


def grade_hp(g):
    return round_half_up(80 * 1.05 ** (g - 1))


def game_levels():
    rows = []
    for n in range(0, 301):
        total = 3 if n == 0 else min(40, 5 + n // 8)
        knife = total * 20 // 100 if n >= 3 else 0
        grenade = total * 15 // 100 if n >= 6 else 0
        pistol = total * 30 // 100
        rifle = total - knife - grenade - pistol
        rows.append({
            "level": n,
            "KniefEnemy": knife,
            "HandGunEnemy": pistol,
            "ShouLeiEnemy": grenade,
            "AKEnemy": rifle,
            "SniperEnemy": 0,
            "RPGEnemy": 0,
            "TotalCount": total,
            "Wave": -(-total // 6),
            "StartPoint": 1 if n == 0 else (2 if n <= 10 else 3),
            "EnemyBlood": grade_hp(grade(n)),
            "ShotHeadCount": min(total // 2, 1 + n // 25),
            "LianShaCount": 2 + n // 60,
        })
    return rows


def gun_types():
    rows = []
    for level in range(1, 51):
        a = 10 * 1.065 ** (level - 1)
        if level in SHOTGUNS:
            attack, speed, bullets, reach = 0.35 * a, 0.6, 8, 30
        elif level in TWIN:
            attack, speed, bullets, reach = a, 0.15, 24, 80
        elif level in SNIPERS:
            attack, speed, bullets, reach = 3 * a, 1.0, 5, 150
        elif level in GRENADE:
            attack, speed, bullets, reach = a, 0.8, 6, 100
        elif level == 50:
            attack, speed, bullets, reach = a, 0.06, 100, 100
        else:
            attack, speed, bullets, reach = a, 0.1, 30 + 5 * (level // 10), 100
        rows.append({"Id": level, "Name": GUN_NAMES[level - 1][0], "Attack": round(attack, 1),
                     "BulletCount": bullets, "Speed": speed, "Range": reach})
    return rows


def level_grades():
    return [{"Level": n, "EnemyGrade": grade(n)} for n in range(0, 301)]


def grade_hps():
    return [{"Grade": g, "Hp": grade_hp(g)} for g in range(1, grade(300) + 1)]


BATTLE_TABLES = [
    ("gameLevelPool", game_levels),
    ("GunTypePool", gun_types),
    ("LevelAndEnemyGradePool", level_grades),
    ("EnemyGradeAndHpPool", grade_hps),
]


# ------------------------------------------------------------------------ output

def write(path, rows):
    columns = list(rows[0].keys())
    with open(path, "w", encoding="utf-8", newline="") as f:
        out = csv.writer(f, lineterminator="\r\n")
        out.writerow(columns)
        for row in rows:
            out.writerow([v if isinstance(v, str) else num(v) for v in (row[c] for c in columns)])


def main():
    parser = argparse.ArgumentParser(description="Write the game's configuration tables.")
    parser.add_argument("--out", default=ASSETS, help="assets folder to write into (default: the game's)")
    args = parser.parse_args()
    merge_dir = os.path.join(args.out, "ComResources", "Data")
    battle_dir = os.path.join(args.out, "Data")
    os.makedirs(merge_dir, exist_ok=True)
    os.makedirs(battle_dir, exist_ok=True)
    for name, make in MERGE_TABLES:
        write(os.path.join(merge_dir, name + ".csv"), make(False))
        write(os.path.join(merge_dir, name + "zh.csv"), make(True))
    for name, make in BATTLE_TABLES:
        write(os.path.join(battle_dir, name + ".csv"), make())


if __name__ == "__main__":
    main()
