# The forms that belong to the main screen.

# The card stands high: the claim that unlocks a function grants its reward as well, whose lines rise below the card,
# in the field above the controls at the foot.
form UnlockFunctionForm | Image color=white/0
  bind Rect_Main Rect_Bg Img_Icon TxtM_FunctionName
  Rect_Main fill | Animator clips=Unlock play=appear unscaled
    Rect_Bg fill | Image color=night/78 touch=false | CanvasGroup
      Rays: Rays at=0,250 size=640
      Glow at=0,250 size=420 | Icon sprite=Common/glow color=yellow.light
      Title: Ribbon at=0,460 size=520,100 color=red key=Unlock_Title
      Sparks at=0,250 size=10 | ParticleSystem burst=26 life=0.7,1.3 speed=260,560 drag=2.2 size=26,54 sizes=[1 1 0] \
          sprites=[Common/sparkle] startColors=[yellow cream sky.light] unscaled
    Img_Icon at=0,250 size=200 | Icon sprite=UnlockFunction/heroes
    TxtM_FunctionName at=0,80 size=660,80 | Display text=Heroes

piece OfflineRate icon=
  self size=232,48 | Image sprite=Common/panel_inset touch=false
  Icon left at=-6,2 size=60 | Icon sprite=$icon
  Label fill=56,0,10,0 | Heading size=26 text=2700/h

form UIOfflineForm: Popup title=UIOffline_Title height=1050 ribbon=purple tap=false
  bind Btn_Help Btn_Get Btn_Close Btn_Free TxtM_FreeDesc TxtM_FreeTimes Img_Free=Main/Body/Btn_Free/Icon Btn_AddTime VGridV_Reward
  bind TxtM_Coin=Main/Body/Coins/Label TxtM_Box=Main/Body/Crates/Label TxtM_Time1 TxtM_Time2 TxtM_AdCd TxtM_Empty
  Times: Panel top size=*,108
    for x,key,name,color in -146,UIOffline_Text01,TxtM_Time1,good 146,UIOffline_Text02,TxtM_Time2,text
      Name$index top at=$x,-12 size=270,30 | Caption key=$key
      $name top at=$x,-42 size=270,46 | Heading size=38 color=$color text=02:15:30
    Line at=0,2 size=3,68 | Image color=tan touch=false
    Btn_AddTime: RoundButton right color=green glyph=plus inactive
  # The rates and the help beside them stand above the picture, and the finds below it: the list of what the crew may
  # find drops from the help over the picture alone, between the rates and the finds, and covers nothing else. The
  # picture is tall enough for the list to hide no more than its sky: the ship and its loot show below it.
  Coins: OfflineRate top-left at=8,-120 icon=UIGoods/item_icon_10002
  Crates: OfflineRate top-left at=262,-120 icon=UIGoods/item_icon_20002
  Btn_Help: RoundButton top-right pivot=center at=-38,-144 size=64 glyph=help
  Scene top at=0,-186 size=588,300 | Icon sprite=UIMain/offline_scene
  Rewards: Panel look=inset top at=0,-498 size=*,276
    TxtM_Empty size=520,80 inactive | Body color=muted.dark wrap key=UIOffline_Empty
    VGridV_Reward fill=6 | RecyclingGrid columns=4 spacing=16,12 padding=14 align=Top
      GoodsItem: GoodsItem cell
  TxtM_FreeDesc bottom at=-148,100 size=290,36 | Body size=24 text="+2 hours at once"
  Btn_Free: Button bottom at=-148,0 size=276,96 color=blue icon=Common/icon_advert key=UIOffline_Text04
    ~Label fill=70,6,14,46 | Label size=26
    TxtM_FreeTimes bottom-left at=70,18 size=96,30 | Number text=(3/3)
    TxtM_AdCd bottom-right at=-20,18 size=92,30 | Number color=yellow text=04:59
  Btn_Get: Button bottom at=148,0 size=276,96 key=UIOffline_Text05

piece UISevenDays_InfoCell look=day
  self size=200,196 | UISevenDays_InfoCell
  bind Btn_Get Img_GanGet Img_Qua TxtM_Qua Img_Icon Rect_Hero Img_Bottom TxtM_Value TxtM_Day Rect_klq Btn_UnGet Img_UnGet Img_Red
  Btn_Get fill | Image sprite=Activity/${look}_button | UIButtonSuper
    Img_GanGet fill inactive | Image
    Stage fill=10,10,10,46 | RectMask
      if look == 'grand'
        Rays: Rays size=760 color=orange/55
      Light size=170 | Icon sprite=Common/glow
      Rect_Hero size=0
    Img_Icon at=0,26 size=104 | Icon sprite=UIGoods/item_icon_30001
    Img_Bottom bottom size=*,48 | Image sprite=Activity/${look}_foot touch=false
      TxtM_Day fill=8,0,8,4 | Outlined text="Day 1"
    TxtM_Value bottom-right at=-12,50 size=96,34 | Outlined size=28 align=Right text=X30
    # The next day's card counts down in its foot, and names its day above it, beside the count.
    Next bottom-left at=8,52 size=82,32 inactive | Image sprite=Common/panel_dark touch=false
      Label fill=6,0,6,2 | Outlined size=22 text="Day 2"
    Rect_klq fill=-13 inactive | Image sprite=Activity/due touch=false | Animator clips=SignInCard unscaled
    Img_Qua top-left at=-4,8 size=124,36 inactive | Image sprite=CommonFrame/icon_pzb_5 touch=false
      TxtM_Qua fill=10,0,10,2 | Number text=Legendary
  Btn_UnGet fill=2 inactive | Image sprite=Common/rounded color=night/50 borderScale=1.3 | UIButtonSuper scaleAction=false
    Img_UnGet at=0,20 size=96 | Icon sprite=Common/icon_tick
  Img_Red top-right at=8,8 size=36 inactive | Image sprite=Common/badge touch=false

form UIActivity_SevenDaysForm: Popup width=700 title=seven_day_text_001 height=1020 ribbon=red hint=above
  bind Rect_HeroPic TxtM_Label=Main/Title/TxtM_Title TxtM_Tips Rect_SignContents Btn_Close
  Banner top size=628,250 | Icon sprite=Activity/banner
    Stage fill=4,-40,4,4 | RectMask
      Rect_HeroPic at=160,-20 size=0
    TxtM_Tips left at=26,-14 size=310,130 | Title size=32 align=Left wrap key=seven_day_text_002
  Rect_SignContents top at=0,-266 size=628,630
    for day in 1..6
      Day$day: UISevenDays_InfoCell top at=${(index % 3 - 1) * 214},${index // 3 * -210}
    Day7: UISevenDays_InfoCell top at=0,-420 size=628,210 look=grand

form UIMain_MoreForm
  bind Rect_MoreBg TxtM_PlayName VGridV_MoreFuncs
  ModelBg: Dim
    ~Hint inactive
  # Titled on a ribbon of its own, below the bar of the captain's power that the ribbon would otherwise cover.
  Rect_MoreBg: Window top-right at=-12,-156 size=520,510 title=UIMain_More close=false
    Account top size=*,48
      Name left at=8,0 size=170,40 | Body color=muted.dark align=Left key=UIMain_Account
      TxtM_PlayName right at=-8,0 size=260,40 | Heading size=28 align=Right text=10001
    Line: Divider top at=0,-50
    VGridV_MoreFuncs fill=0,72,0,0 | RecyclingGrid columns=3 spacing=10 align=Center
      UIMain_MoreItems cell size=140,150 | UIMain_MoreItems
        bind Btn_Preset TxtM_Name Img_Icon Lock_Function:CommonLock
        Btn_Preset: Panel fill | UIButtonSuper
          Img_Icon at=0,20 size=88 | Icon sprite=UIMain/gdcd_icon_06
          TxtM_Name bottom at=0,14 size=*-12,32 | Body size=24 text=Schemes
          # Over an entry that leads somewhere while its function is still locked.
          Lock_Function fill | CommonLock mark=@Padlock
            Padlock top-right at=-8,-8 size=38,44 inactive | Icon sprite=Common/suo_2

form UISleepModeForm | Image color=night.dark.dark
  bind TxtM_Battery TxtM_Time TxtM_Level TxtM_Progress SliderS_Lock Rect_Fill
  Battery top-right at=-30,-36 size=56,32 | Icon sprite=UIMain/battery
  TxtM_Battery top-right at=-96,-32 size=160,40 | Body color=steel align=Right text=100%
  TxtM_Time at=0,400 size=600,170 | Label size=140 color=cloud text=21:45
  Sky at=0,60 size=600,380 | Icon sprite=UIMain/sleep_scene
  Ship at=-30,40 size=230 | Icon sprite=UIMain/sleep_ship color=steel
  TxtM_Level at=0,-180 size=660,50 | Heading size=36 color=cloud text="12-Ember Canyon"
  # Its left edge stands still, so that the dots do not push the words about.
  TxtM_Progress pivot=left at=-120,-236 size=420,40 | Body size=28 color=steel align=Left text="Still fighting..."
  SliderS_Lock bottom at=0,150 size=412,86 | Image sprite=Common/rounded color=navy.dark borderScale=2.4
    Hint fill=84,0,20,0 | Body color=steel key=Sleep_Slide
    Rect_Fill left at=8,0 size=70,70 | Image sprite=Common/rounded color=blue borderScale=1.9 touch=false
    Range size=326,70
      Handle size=90 | Icon sprite=Common/round_yellow
        Arrow at=0,4 size=48 | Icon sprite=Common/glyph_right
    | UISliderSuper handle=@Handle graphic=@Handle

form UIGMForm: Popup title=GM_Title height=600 ribbon=purple
  bind Input_Command Btn_Command Btn_Help Input_ItemId Input_ItemCount Btn_AddItem Btn_Coin Btn_Hzp Tog_ShowHp Btn_Close
  ~ModelBg/Hint inactive
  Command: Plaque top key=GM_Command
  Input_Command: Input top-left at=0,-56 size=340,68 hint=GM_CommandHint limit=60
  Btn_Command: SmallButton top-right at=-76,-56 size=160,68 color=green key=GM_Run
  Btn_Help: RoundButton top-right at=0,-56 glyph=help
  Items: Plaque top at=0,-152 key=GM_Items
  Input_ItemId: Input top-left at=0,-208 size=204,68 hint=GM_ItemId limit=10
  Input_ItemCount: Input top-left at=212,-208 size=204,68 hint=GM_Count limit=11
  Btn_AddItem: SmallButton top-right at=0,-208 size=160,68 color=green key=GM_Add
  Btn_Coin: Button top-left at=0,-296 size=286,84 color=yellow icon=UIGoods/item_icon_10002 key=GM_Plenty
  Btn_Hzp: Button top-right at=0,-296 size=286,84 color=orange icon=UIGoods/item_icon_20002 key=GM_Plenty
  Tog_ShowHp: CheckBox bottom-left at=0,10 size=560,64 key=GM_ShowHp
