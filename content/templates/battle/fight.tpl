# The battle's forms: the fight screen over both battles, its skill bar, the HUD over the world, and what breaks in.

# One button of the skill bar. The ship's has isMain; the others show the heroes of slots 1 to 5.
piece SkillButton main=false slot=0
  self size=100 | Image sprite=UIFight/skill_slot | UIButtonSuper | SkillBtn isMain=$main lineUpIndex=$slot
  bind SkillBtn: Rect_Hero Img_Icon Img_SkillCD Img_PublicCD Rect_Effect1 Rect_Effect2 Img_Add Img_Lock Rect_Action
  Rect_Hero fill=10
    Img_Icon fill | Icon sprite=HeroIcon/1000
  Img_PublicCD fill=8 | Image sprite=UIFight/skill_cd kind=Filled fillMethod=Radial fillAmount=0 touch=false
  Img_SkillCD fill=8 | Image sprite=UIFight/skill_cd kind=Filled fillMethod=Radial fillAmount=0 touch=false
  Rect_Effect1 fill=-10 inactive | Animator clips=SkillReady play=ready
    Ring fill | Icon sprite=UIFight/skill_ring
  Rect_Effect2 fill=-24 inactive | Animator clips=SkillFlash play=flash
    Flash fill | Icon sprite=UIFight/skill_flash
  Img_Add size=48 inactive | Icon sprite=Common/glyph_plus
  Img_Lock size=44,50 inactive | Icon sprite=Common/suo_2
  # The hero appears above its button as it casts, the foot of its figure's frame (380 high) on the button's top.
  Rect_Action top at=0,82 size=0 scale=0.42

form UIFightForm | Canvas
  bind Rect_Top SpeedUp_Btn BattleProgress_Item BossInfo_Item FightTime_Item Joystick_Main=Rect_JoyStick Rect_JoyStick
  bind Rect_SkillHero Rect_SkillHeroPos0 Rect_SkillHeroPos1 SkillBox_Item Btn_Return Btn_Jump Rect_Bg ChatInfo_Item
  bind Rect_GM Btn_PlayerDead Btn_AddProgress
  subviews BattleProgress_Item FightTime_Item SkillBox_Item ChatInfo_Item
  # A press anywhere below the top brings the stick there; at rest it leaves the battle in view.
  Rect_JoyStick: Stick fill=0,0,0,300 x=0 y=660 radius=60 autoHide=true
  Main fill | CanvasGroup
    # A dark shade behind a dungeon's title and timer, where the main screen's bar would be, which fades out over the
    # arena.
    Rect_Bg top size=*,380 inactive | Image sprite=Common/shade_top color=night/50 touch=false
    Rect_Top top size=*,0
      BattleProgress_Item top at=0,-136 size=420,100 | BattleProgress
        bind TxtM_Level Rect_NormalProgress Img_Progress=Rect_NormalProgress/Fill Rect_DungeonProgress
        bind Img_DungeonProgress=Rect_DungeonProgress/Fill Rect_DungeonWave Rect_BattleBoss NewAnim_Boss=Rect_BattleBoss
        bind Btn_BattleBoss
        TxtM_Level top size=*,44 | Outlined size=30 text="12-Whispering Meadow"
        Rect_NormalProgress: Bar bottom at=0,10 size=380,34 color=yellow value=0.4
          # In a porthole, which hides the monsters that pass under the bar.
          Skull right at=18,0 size=64 | Image sprite=UIMain/porthole touch=false
            Icon at=0,2 size=54 | Icon sprite=UIFight/boss_skull
        # The waves of a dungeon, each a length of the track between studs, and at its end the boss, which takes the
        # bar's place when it comes.
        Rect_DungeonProgress: Bar bottom at=0,10 size=261,34 color=orange value=0.33 inactive
          Rect_DungeonWave left at=3,0 size=255,34
            for i in 1..4
              Mark$i left size=12,46 at=${i*63},0 | Image sprite=UIFight/wave_mark touch=false
          Skull right at=18,0 size=64 | Image sprite=UIMain/porthole touch=false
            Icon at=0,2 size=54 | Icon sprite=UIFight/boss_skull
        # Under the level's name, which stays in view.
        Rect_BattleBoss bottom at=0,-30 size=300,76 inactive | Animator clips=BossButton play=beckon
          Btn_BattleBoss: Button fill color=red key=UIFight_ChallengeBoss icon=UIFight/boss_skull
      BossInfo_Item top at=0,-130 size=470,104 inactive | Image sprite=UIFight/boss_plate touch=false | BossInfo
        bind TxtM_Name Img_HpFade:UIImageSuper=Hp/Fade Img_HpProgress:UIImageSuper=Hp/Fill TxtM_HpProgress
        Skull left at=-18,4 size=86 | Icon sprite=UIFight/boss_skull
        TxtM_Name top at=22,-10 size=*-100,40 | Outlined size=28 color=yellow.light text="Thornback Ravager"
        Hp bottom at=22,16 size=*-110,32 | Image sprite=Common/bar_track touch=false
          Fade fill=3 | UIImageSuper sprite=UIFight/hp_fade kind=Filled fillAmount=1 touch=false
          Fill fill=3 | UIImageSuper sprite=Common/bar_red kind=Filled fillAmount=1 touch=false
          TxtM_HpProgress fill | Number size=24 text=100%
      FightTime_Item top at=0,-244 size=300,40 inactive | FightTime
        bind Img_TimeProgress:UIImageSuper=Bar/Fill TxtM_TimeProgress
        Bar: Bar fill=34,4,0,4 color=blue value=1
          ~Fill name=Fill
        Clock left at=-8,0 size=52 | Icon sprite=Common/icon_clock
        TxtM_TimeProgress fill=40,0,0,2 | Number size=24 text=00:45
      SpeedUp_Btn top-right pivot=center at=-62,-262 size=92 | Image sprite=UIMain/porthole | UIButtonSuper | SpeedUp
        bind SpeedUp: TxtM_Speed
        Icon at=0,4 size=64 | Icon sprite=UIFight/speed
        TxtM_Speed bottom at=0,-14 size=*+40,30 | Number size=24 text=00:00
        SpeedLock: ButtonLock function=1011
      Btn_Jump: RoundButton top-left inactive
      Btn_Return: RoundButton top-left pivot=center at=56,-56 size=80 color=red glyph=back inactive
      ChatInfo_Item top-left size=0 | ChatInfo
    Rect_SkillHero bottom size=*,0 at=0,298
      Rect_SkillHeroPos0 left size=0
      Rect_SkillHeroPos1 right size=0
    SkillBox_Item bottom pivot=0.5,0 at=-32,417 size=588,112 | SkillBox
      bind Btn_Auto TxtM_Auto=Row/Btn_Auto/Label Rect_AutoEff SkillBtn_01 SkillBtn_02 SkillBtn_03 SkillBtn_04 SkillBtn_05
      bind SkillBtn_06
      # The switch and the places stand together about the middle: a dungeon hides the places that hold no hero, and
      # the row closes up about the middle rather than toward the left.
      Row fill | HorizontalLayoutGroup spacing=16 align=Center
        Btn_Auto size=84 | Image sprite=Common/round_blue | UIButtonSuper
          Rect_AutoEff fill=-12 inactive | Animator clips=AutoSpin play=spin
            Glow fill | Icon sprite=Common/glow color=yellow/80
          Icon at=0,6 size=54 | Icon sprite=UIFight/auto
          Label bottom at=0,-22 size=*+90,30 | Number size=22 text="Auto Skills: Off"
        Slots size=488,78 | HorizontalLayoutGroup spacing=4 align=Left | SizeFitter width
          for i in 1..6
            SkillBtn_0$i: SkillButton size=78 main=${'true' if i == 1 else 'false'} slot=${i-1}
    Rect_GM right at=-8,120 size=80,170 inactive
      Btn_PlayerDead: RoundButton top color=red glyph=close
      Btn_AddProgress: RoundButton bottom color=green glyph=plus

# ---- The HUD over the world

piece HpBar type=1 width=96 height=14
  self size=$width,$height | Image sprite=UIFight/hp_track touch=false | UIHPBar type=$type
  bind UIHPBar: Rect_Box=. Img_Hp=Fill Rect_HPTxt TxtM_Hp=Rect_HPTxt/Label
  Fill fill=2 | Image sprite=UIFight/hp_red kind=Filled fillAmount=1 touch=false
  Rect_HPTxt top at=0,24 size=200,26 inactive
    Label fill | Number size=22 text="1.2K / 2K"

# The ship's bar is a round gauge on the ship, which turns with it: round, it keeps its outline at every turn, and the
# gap where health was lost keeps its place on the ship. The heart in its middle says at a glance that it is the
# ship's health, and it is large enough to be seen for a gauge beside a boss.
piece ShipHpBar
  self size=76 | Image sprite=UIFight/ship_ring kind=Simple touch=false | UIHPBar type=2
  bind UIHPBar: Rect_Box=. Img_Hp=Fill Rect_HPTxt TxtM_Hp=Rect_HPTxt/Label
  Fill fill | Image sprite=UIFight/zxgk_Bloodbar_fc_1 kind=Filled fillMethod=Radial touch=false
  Heart size=38 | Icon sprite=Common/icon_health
  Rect_HPTxt bottom at=0,-30 size=200,26 inactive
    Label fill | Number size=22 text="1.2K / 2K"

# The texts are taken in turn, and each of four in a row has a place of its own around the point hit, which its clips
# give it, so that hits that land together read as so many numbers.
piece FlyText turn=0
  self size=240,60 | DamageText
  bind DamageText: NewAnim_Hurt=Rect_Box Rect_Box TxtM_Num=Rect_Box/Label
  Rect_Box size=240,60 | CanvasGroup | Animator clips=DamageText${turn % 4}
    Label fill | Outlined size=26 text=1234

form UIFight_HUDUIForm
  bind Rect_HPBox Rect_NormalBattle Rect_HPPool Rect_Damage Rect_DamagePool Rect_FlyIcon Rect_FlyIconPool
  Rect_HPBox fill
    Rect_NormalBattle fill
    Rect_HPPool fill inactive
      Ship: ShipHpBar
      for i in 1..12
        Monster$i: HpBar type=1
  Rect_Damage fill
  Rect_DamagePool fill inactive
    for i in 1..16
      Text$i: FlyText turn=${i-1}
  Rect_FlyIcon fill
  Rect_FlyIconPool fill inactive
    for i in 1..10
      Coin$i size=44 | Icon sprite=UIGoods/item_icon_10002

# ---- What breaks in

form UIFight_BossComingForm
  bind NewAnim_Coming
  NewAnim_Coming fill | CanvasGroup | Animator clips=BossComing unscaled
    Band at=0,120 size=*+40,220 | Image sprite=UIFight/warning_band touch=false
    Sign at=-230,120 size=120,112 | Icon sprite=UIFight/warning_sign
    Sign2 at=230,120 size=120,112 | Icon sprite=UIFight/warning_sign
    Words at=0,120 size=360,110 | Display size=64 key=Show_Text_10069

form UIFight_SpeedUpForm: Popup title=Show_Text_10066 width=600 height=600
  bind TxtM_Time TxtM_Desc Btn_Speed TxtM_AdTime Btn_Close
  Glow top at=0,-10 size=220 | Icon sprite=Common/glow color=yellow/70
  Icon top at=-50,-40 size=130 | Icon sprite=UIFight/speed
  TxtM_Time top at=80,-70 size=160,70 | Display size=52 text=10m
  TxtM_Desc top at=0,-186 size=*-20,100 | Paragraph align=Center text="The battle runs twice as fast for 10 minutes."
  Btn_Speed: Button bottom at=0,56 size=320,92 color=yellow key=UIFight_SpeedWatch icon=Common/icon_advert
  TxtM_AdTime bottom at=0,14 size=*,34 | Body color=muted.dark text=(3/3)

form UIFight_BattleFailForm: Popup title=Show_Text_10072 ribbon=red width=640 height=788
  bind Btn_Retry VGridV_Access Btn_Close
  Hint top size=*,70 | Paragraph align=Center key=UIFight_MainBattleFail
  # As tall as four whole tips at rest: the others come in as it scrolls, never cut by its foot before.
  List: Panel look=inset fill=0,84,0,120
    VGridV_Access fill=0,6 | RecyclingGrid columns=1 spacing=0,8 padding=8 align=Top
      # A tip tells, it does not lead: its picture and words lie on the list's ground, with no plate to press, and a
      # rule sets it off from the next.
      AccessItem cell size=532,104 | AccessItem
        bind AccessItem: Img_Icon TxtM_Info Btn_Go
        Img_Icon left at=16,4 size=68 | Icon sprite=UIMain/tab_ship
        TxtM_Info fill=100,10,16,14 | Body align=Left wrap size=24 key=UIFight_AccessTip
        Rule: Divider bottom at=0,-4
        Btn_Go: SmallButton right at=-12,0 size=130,64 color=green key=UIFight_Go inactive
  Btn_Retry: Button bottom at=0,8 size=300,92 color=orange key=UIFight_Retry

form UIFight_BattleSuccessForm
  bind TxtM_Level TxtM_Title HGridV_Reward
  ModelBg: Dim
  Light: Rays at=0,200 size=560 | Rotate duration=14
  Band at=0,20 size=*+200,400 | Image sprite=Common/band color=night/70 touch=false
  Ribbon: Ribbon at=0,200 size=520,104 color=green
    ~Label name=TxtM_Title | Label text="Stage Cleared!"
  TxtM_Level at=0,110 size=600,50 | Outlined size=32 color=yellow.light text="12-Whispering Meadow"
  # A first clear pays up to six things: their row keeps clear of the sides of the narrowest screen.
  HGridV_Reward at=0,-20 size=600,132 | RecyclingGrid horizontal rows=1 spacing=14,0 padding=6
    GoodsItem: GoodsItem cell size=96
