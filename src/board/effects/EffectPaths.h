/*
 * Gathers the paths by which code asks for effects, so that callers use a name and the spelling
 * stands in one place. The first namespace serves bricks and props, the second special balls and
 * bonuses. SceneEffectManager passes a path to the object pool and also groups running effects by
 * that exact text, so a path acts as a key as well as a location. Letter case is part of it:
 * "Eff_" and "eFF_" both occur and should not be evened out. Being `inline`, each constant is a
 * single object however many sources include it.
 */
#pragma once

/// The asset paths of the effects shown at bricks and by props.
namespace vexa::BrickEffect {

// The palette table in NumberedBricks.cpp spells this same path out for colour 0 and adds "_2_1"
// or "_5_1" for wide bricks. Renaming the asset means changing both places and the two variants.
inline constexpr const char* Die = "GameEffect/Eff_Suikuai";
inline constexpr const char* Laser_H = "GameEffect/Eff_X_H";
// A V in the constant answers to an S in the path, here and in Bomb_V, while H stays H. Look paths
// up here instead of building them from the constant's name.
inline constexpr const char* Laser_V = "GameEffect/Eff_X_S";
inline constexpr const char* Laser_C = "GameEffect/Eff_X_shiziguang";
inline constexpr const char* Laser_A = "GameEffect/Eff_ZA_jiguang";
inline constexpr const char* Bomb_H = "GameEffect/Eff_H";
inline constexpr const char* Bomb_V = "GameEffect/Eff_S";
inline constexpr const char* Bomb_C = "GameEffect/Eff_shizixiao";
inline constexpr const char* Bomb_A = "GameEffect/Eff_zhadan";
inline constexpr const char* BombPrewar_C = "GameEffect/Eff_shizixiao_purple";
inline constexpr const char* Sub_One = "GameEffect/Eff_Xiaoyihang";
inline constexpr const char* Sub_Three = "GameEffect/Eff_xiaosanhang";
inline constexpr const char* Scatte = "GameEffect/Eff_chufa";
inline constexpr const char* Prism = "GameEffect/Lengjing";
inline constexpr const char* AddBall = "GameEffect/Eff_jiaqiu";
inline constexpr const char* AddBall_Collide = "GameEffect/Eff_jiaqiu_chufa";
inline constexpr const char* ConBall_Collide = "GameEffect/Eff_jiaqiu_pengzhuang";
inline constexpr const char* Back = "GameEffect/Eff_Huitui";
inline constexpr const char* Beat = "GameEffect/eFF_JIDA_ZC";
// The corner suffixes differ from the direction names: kOutlines pairs LD with BL, LU with TL, RU
// with TR and RD with BR. The Drune and BrickDrop families follow the same pairing.
inline constexpr const char* Beat_BL = "GameEffect/eFF_JIDA_BL";
inline constexpr const char* Beat_TL = "GameEffect/eFF_JIDA_TL";
inline constexpr const char* Beat_TR = "GameEffect/eFF_JIDA_TR";
inline constexpr const char* Beat_BR = "GameEffect/eFF_JIDA_BR";
// The _GH effects are shown together with their partner on the same hit, as a second layer. White
// squares pair this one with Beat_White, so it has to suit both.
inline constexpr const char* Beat_GH = "GameEffect/eFF_JIDA_ZC_GH";
inline constexpr const char* Beat_BL_GH = "GameEffect/eFF_JIDA_BL_GH";
inline constexpr const char* Beat_TL_GH = "GameEffect/eFF_JIDA_TL_GH";
inline constexpr const char* Beat_TR_GH = "GameEffect/eFF_JIDA_TR_GH";
inline constexpr const char* Beat_BR_GH = "GameEffect/eFF_JIDA_BR_GH";
inline constexpr const char* AddBullet = "GameEffect/Eff_jiaqiu_daoju";
inline constexpr const char* Drune_Gl = "GameEffect/Eff_Dandan";
// The missile hit for one-cell bricks without a corner outline, including the triangles that point
// L, R, U or D.
inline constexpr const char* Drune = "GameEffect/Eff_Daodaobaozha";
inline constexpr const char* Drune_BL = "GameEffect/Eff_Drune_BL";
inline constexpr const char* Drune_TL = "GameEffect/Eff_Drune_TL";
inline constexpr const char* Drune_TR = "GameEffect/Eff_Drune_TR";
inline constexpr const char* Drune_BR = "GameEffect/Eff_Drune_BR";
inline constexpr const char* Special = "GameEffect/Eff_hudun_baodian";
inline constexpr const char* AddScore = "GameEffect/Eff_AddScore";
inline constexpr const char* Die_Door = "GameEffect/Eff_Suikuai_dao";
inline constexpr const char* Shield = "GameEffect/Eff_Baohuzhao_xiaoshi";
// The default entry effect in the outline table. Squares and the L, R, U and D triangles use it;
// the four variants below belong to bricks that fill a corner.
inline constexpr const char* BrickDrop = "GameEffect/Eff_zhuankuai_drop";
inline constexpr const char* BrickDrop_BL = "GameEffect/Eff_Brick_drop_BL";
inline constexpr const char* BrickDrop_TL = "GameEffect/Eff_Brick_drop_TL";
inline constexpr const char* BrickDrop_TR = "GameEffect/Eff_Brick_drop_TR";
inline constexpr const char* BrickDrop_BR = "GameEffect/Eff_Brick_drop_BR";
// Played at the start of a round on a brick made by a split, at the moment it becomes solid.
inline constexpr const char* Fission_Eff = "GameEffect/Fenlie";
inline constexpr const char* Bomb_Gold = "GameEffect/Eff_Jinbizhuan";
inline constexpr const char* Fly_Gold = "GameEffect/Eff_jinbi_fei";
inline constexpr const char* Fly_Gem = "GameEffect/Eff_zhousai_zuanshi";
inline constexpr const char* Get_Gold = "GameEffect/Eff_Jinbi_Guangyun";
inline constexpr const char* Lightning = "GameEffect/shandian/eff_shandian";
inline constexpr const char* LightningPrewar = "GameEffect/shandian/eff_shandian_purple";
inline constexpr const char* Beat_Lightning = "GameEffect/shandian/eff_shandian_daji";
// The same path as Beat_Lightning. SceneEffectManager tells groups apart by path, so for one owner
// the two names share a limit and an interval there. Giving one of them its own asset would
// separate the counts.
inline constexpr const char* Trigger_Lightning = "GameEffect/shandian/eff_shandian_daji";
inline constexpr const char* LightningDie = "GameEffect/Eff_Suikuai_shandian_powder";
inline constexpr const char* LightningPrewWarDie = "GameEffect/Eff_Suikuai_shandian_purple";
inline constexpr const char* Beat_Brust = "GameEffect/Eff_Baodan_daji";
inline constexpr const char* Die_Brust = "GameEffect/Eff_baodan";
inline constexpr const char* Spilt_PoSui = "GameEffect/Eff_fenlie_posui";
inline constexpr const char* Brust_XuLi = "GameEffect/Eff_baodan_xuli";
inline constexpr const char* Send_Open = "GameEffect/Eff_CSM_down";
inline constexpr const char* Send_Close = "GameEffect/Eff_CSM_down_1";
inline constexpr const char* Rebound = "GameEffect/Eff_baohuzhao";
inline constexpr const char* AddBall_Die = "GameEffect/Eff_Suikuai_jiaqiu";
inline constexpr const char* FlyScore = "GameEffect/Eff_FlyScore";
inline constexpr const char* HuoJianJD = "GameEffect/Eff_ZA_huojian_jida";
inline constexpr const char* HuoJianFly = "GameEffect/Eff_HB_huojian";
inline constexpr const char* HuoJianBomb = "GameEffect/Eff_ZA_huojian_baozha";
// Round bricks show this for a hit in any colour, with no _GH layer beside it.
inline constexpr const char* Circle_Beat = "GameEffect/eFF_JIDA_yuan";
// The letters at the end of these paths do not match the directions: L has Z, R has Y, U has S and
// D has X. The S of U is easily taken for a different side, so check a new entry against this
// list.
inline constexpr const char* Beat_L = "GameEffect/eFF_JIDA_Triangle_Z";
inline constexpr const char* Beat_R = "GameEffect/eFF_JIDA_Triangle_Y";
inline constexpr const char* Beat_U = "GameEffect/eFF_JIDA_Triangle_S";
inline constexpr const char* Beat_D = "GameEffect/eFF_JIDA_Triangle_X";
// These carry the same letters as the four above with _GH added, and must stay in step with them,
// since a hit shows both.
inline constexpr const char* Beat_L_GH = "GameEffect/eFF_JIDA_Triangle_Z_GH";
inline constexpr const char* Beat_R_GH = "GameEffect/eFF_JIDA_Triangle_Y_GH";
inline constexpr const char* Beat_U_GH = "GameEffect/eFF_JIDA_Triangle_S_GH";
inline constexpr const char* Beat_D_GH = "GameEffect/eFF_JIDA_Triangle_X_GH";
inline constexpr const char* Snow_Die = "GameEffect/Eff_ZA_jiangxue";
inline constexpr const char* Snow_Fly = "GameEffect/Eff_Snow_Fly";
inline constexpr const char* Snow_Colide = "GameEffect/Eff_jiaxue_daji";
// White squares use these two whatever their colour value or width; no suffix is added to either
// path.
inline constexpr const char* Beat_White = "GameEffect/eFF_JIDA_ZC_bai";
inline constexpr const char* Die_White = "GameEffect/Eff_Suikuai_bai";

} // namespace vexa::BrickEffect

/// The asset paths of the effects of special balls and of the bonuses that grant them.
namespace vexa::BuffEffect {

// Laser_H, Laser_A and AddBall exist in BrickEffect too, with other paths. Code that imports both
// namespaces must qualify these names, or the compiler rejects them as ambiguous.
inline constexpr const char* Laser_H = "GameBuff/Eff_H_guang_buff";
// Here A answers to an S in the path, and so it does in LaserShap_A. Laser_S is a different asset,
// so the letter in the path does not tell which constant it belongs to.
inline constexpr const char* Laser_A = "GameBuff/Eff_S_guang_buff";
inline constexpr const char* Laser_X = "GameBuff/Eff_X_shiziguang_buff";
inline constexpr const char* Laser_S = "GameBuff/Eff_ZA_jiguang_yuan";
inline constexpr const char* LaserBall = "GameBuff/Buf_ball_H_Jiguang_fashe";
inline constexpr const char* LaserBallGuang = "GameBuff/Buf_ball_H_Jiguang";
inline constexpr const char* LaserBall_S_Guang = "GameBuff/Buf_ball_jiguang_yuan";
inline constexpr const char* LaserShap_H = "GameBuff/Buf_ball_Jiguang_fashe_H";
inline constexpr const char* LaserShap_A = "GameBuff/Buf_ball_Jiguang_fashe_S";
inline constexpr const char* LaserShap_X = "GameBuff/Buf_ball_H_Jiguang_qiu";
inline constexpr const char* LaserShap_S = "GameBuff/Buf_ball_yuan_Jiguang_fashe";
inline constexpr const char* LaserShap_S_Shoot = "GameBuff/Buf_ball_yuan_fashe";
inline constexpr const char* BombBall = "GameBuff/bud_ball_baozha_zhuan";
inline constexpr const char* BombBallShap = "GameBuff/Buf_ball_baozha_qiu";
inline constexpr const char* BombBallGuang = "GameBuff/Buf_ball_Baozha";
inline constexpr const char* AddBall = "GameBuff/Eff_jiaqiu_buff";
// The one path here that lies under "GameEffect/" and not "GameBuff/", so the folder cannot be
// worked out from the namespace.
inline constexpr const char* LightBall = "GameEffect/Eff_Shandian_kuai_buff";

} // namespace vexa::BuffEffect
