# The furnace's upgrade: the odds of each quality now and at the next level, the steps paid, and the timed upgrade.

# One quality's chance: its coloured chip and the percentage.
piece OddsLine
  self size=250,40 | ListLevel
  bind ListLevel: Img_IconBg TxtM_Probability
  Img_IconBg left size=110,40 | Image sprite=Furnace/pzds_1 touch=false
  TxtM_Probability right at=-8,0 size=130,36 | Body bold align=Right text=12.34%

# A column of odds below its level.
piece OddsColumn
  self: Panel look=inset size=276,486
  Level top at=0,-8 size=*-16,40 | Heading
  List fill=8,52,8,8 | RecyclingList spacing=2 align=Top
    ListLevel: OddsLine cell

form UIFurnace_UpgradeForm: Popup title=Show_Text_10129 width=680 height=1160 ribbon=red tap=false
  bind Btn_BgClose Rect_TeQuanLevel TxtM_CurrentLevel TxtM_TeQuanLevel TxtM_NextLevel VListV_CurrentLevel VListV_TeQuan \
       VListV_NextLevel PropItem_Coin PropItem_PowerUps Img_buyIcon Rect_SetUpGame Btn_SetUp TxtM_SetUp Img_RedBuy \
       Rect_XuQiu TxtM_NumBer Img_Icon Rect_Timer TxtM_TimerTip1 Rect_SliderBg Rect_EffectUp Rect_SliderBgmask \
       Rect_OngoingGame TxtM_TimerTip2 TxtM_UpShengJi Rect_Effect2 Btn_Speed Btn_Ads TxtM_AdsNum Rect_MaxGame Btn_Info \
       Rect_effect1 Btn_CloseThis
  ~ModelBg name=Btn_BgClose
  ~Btn_Close name=Btn_CloseThis
  Currency top size=*,44
    PropItem_Coin: PropItem left at=24,0 size=220,44
    PropItem_PowerUps: PropItem right at=-24,0 size=200,44 item=60001
  Btn_Info: RoundButton top-right at=0,-58 size=64 glyph=info
  Rect_TeQuanLevel top at=0,-60 size=*-90,70
    TxtM_TeQuanLevel fill | Paragraph size=23 align=Left text="A higher furnace level forges better equipment more often."
    VListV_TeQuan size=0 inactive | RecyclingList
  Now: OddsColumn top-left at=10,-140
    ~Level name=TxtM_CurrentLevel | Label text="Now: Lv.12"
    ~List name=VListV_CurrentLevel
  Arrow top at=0,-350 size=44 | Icon sprite=Common/icon_next
  Next: OddsColumn top-right at=-10,-140
    ~Level name=TxtM_NextLevel | Label text="Next: Lv.13"
    ~List name=VListV_NextLevel
  # Paying the steps, then starting the timed upgrade.
  Rect_SetUpGame bottom size=*,300
    # What the cells of the bar are: the steps paid, one cell each, before the timed upgrade begins.
    Steps top pivot=bottom at=0,4 size=*-40,36 | Caption key=Furnace_Steps
    Rect_SliderBg top at=0,-8 size=*-40,60 | Image sprite=Common/bar_track touch=false
      Rect_SliderBgmask fill inactive | Image color=white/0 touch=false
    Rect_EffectUp top at=0,-8 size=*-20,80 inactive | Animator clips=FurnaceStep
      Flash fill | Image sprite=Common/glow color=yellow.light touch=false
    Rect_XuQiu top at=0,-90 size=300,50
      Img_Icon left size=48 | Icon sprite=Common/icon_coin
      TxtM_NumBer fill=56,0,0,0 | Outlined size=30 align=Left text=12.3K
    Rect_Timer top at=0,-90 size=300,50 inactive
      Clock left size=44 | Icon sprite=Common/icon_clock
      TxtM_TimerTip1 fill=56,0,0,0 | Outlined size=30 align=Left text=01:00:00
    Btn_SetUp bottom at=0,20 size=320,96 | Image sprite=Furnace/btn_2 | UIButtonSuper
      Img_buyIcon left at=24,4 size=52 | Icon sprite=Common/glyph_up
      TxtM_SetUp fill=80,8,20,18 | Action text="Start Upgrade"
      Img_RedBuy top-right at=8,8 size=32 | Image sprite=Common/badge touch=false
  # The timed upgrade runs, from just below the odds: the bar of steps stands full, every one of them paid, above the
  # time left.
  Rect_OngoingGame bottom size=*,414 inactive
    Paid top at=0,-48 size=*-40,60 | Image sprite=Common/bar_track touch=false
      Fill fill=6 | Image sprite=Furnace/progress_1 touch=false
    Rect_Effect2 top at=0,-144 size=400,120 | Icon sprite=Common/glow color=orange.light/70
    Working top at=-30,-118 size=300,44 | Heading align=Right key=Furnace_Upgrading
      TxtM_UpShengJi right at=52,0 size=50,44 | Heading align=Left text=...
    TxtM_TimerTip2 top at=0,-168 size=300,60 | Display size=48 text=12:34
    Btn_Speed: Button bottom-left at=24,20 size=260,96 color=yellow key=Show_Text_10028 icon=UIGoods/item_icon_60001
    Btn_Ads: Button bottom-right at=-24,20 size=260,96 color=blue key=Furnace_Advert icon=Common/icon_advert
      ~Label fill=66,26,14,16 | Label size=22
      TxtM_AdsNum top at=20,-8 size=*-70,26 | Number text=3/3
  Rect_MaxGame bottom size=*,300 inactive
    Top fill | Paragraph align=Center size=30 key=Furnace_TopLevel
  Rect_effect1 center size=0 inactive | Animator clips=FurnaceUpgraded
    Rays: Rays size=600
    Words at=0,0 size=520,80 | Display key=Show_Text_10032

form UICommon_FrameForm: Popup title=Show_Text_10035 width=600 height=600
  bind TxtM_numBer Btn_Add Btn_AddMax Btn_Cut Btn_CutMin Btn_Use Img_Quality Img_Icon TxtM_Common Btn_InputF Btn_Close
  Cell: ItemCell top at=0,-10 size=120 icon=UIGoods/item_icon_60001
  Saves top at=0,-140 size=*,40 | Body key=Show_Text_10037
  Saved top at=0,-184 size=*,40
    Clock left at=150,0 size=40 | Icon sprite=Common/icon_clock
    TxtM_Common fill=200,0,0,0 | Heading align=Left text=05:00
  Picker top at=0,-250 size=*,80
    Btn_CutMin: RoundButton at=-220,0 size=68 glyph=first
    Btn_Cut: RoundButton at=-130,0 size=68 glyph=minus
    Count size=150,64 | Image sprite=Common/input
      TxtM_numBer fill | Heading size=32 text=3
      Btn_InputF: TouchArea
    Btn_Add: RoundButton at=130,0 size=68 glyph=plus
    Btn_AddMax: RoundButton at=220,0 size=68 glyph=last
  Btn_Use: Button bottom at=0,10 key=Show_Text_10036
