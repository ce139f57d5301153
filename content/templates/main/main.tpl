# The main screen, which lies over the home and the main battle.

# A button at the screen's edge: a picture in a porthole, and its name.
piece EdgeButton icon= key=
  self size=92 | Image sprite=UIMain/porthole | UIButtonSuper
  Icon at=0,3 size=74 | Icon sprite=$icon
  Label bottom at=0,-14 size=*+24,30 | Number key=$key

# On a button with the child Icon: greys, marks or hides it while the function is locked.
piece ButtonLock function=0
  self fill | CommonLock functionId=$function mark=@Padlock grayIcon=@Icon hideObj=@..
  Padlock top-right at=0,4 size=38,44 inactive | Icon sprite=Common/suo_2

piece BottomTab x=0 icon= key= plate=tab_plate
  self bottom pivot=center at=$x,62 size=134,112 | Image sprite=UIMain/$plate | UIButtonSuper
  Icon at=0,20 size=96 | Icon sprite=$icon
  Label bottom at=0,8 size=*-12,30 | Outlined size=24 key=$key

piece PlayerInfo
  self size=330,112 | PlayerInfo
  bind ImgS_Icon=Exp/Fill TxtM_PowetNum=Exp/Label TxtM_Lv Btn_Icon TxtM_PlayerName Rect_Effectlevelup TxtM_Power
  # Solid, as the counters beside it: the world passes under the top bar.
  Plate fill=56,8,0,14 | Image sprite=Common/panel_night touch=false
  TxtM_PlayerName inactive | Label
  PowerIcon top-left at=116,-13 size=42 | Icon sprite=Common/icon_power
  TxtM_Power top-left at=162,-13 size=156,42 | Outlined size=30 color=yellow align=Left text=123456
  Exp: Bar top-left at=112,-60 size=206,28 color=blue
    ~Label | Label text=120/200
  Btn_Icon left size=112 | Image sprite=UIMain/head | UIButtonSuper scaleAction=false cues=[]
  Level bottom-left at=12,-6 size=88,32 | Image sprite=Common/btn_blue borderScale=0.4 touch=false
    TxtM_Lv fill=2,0,2,4 | Number text=Lv.12
  Rect_Effectlevelup left size=112 inactive | Animator clips=LevelUp
    Rays: Rays size=260
    Sparks | ParticleSystem burst=16 life=0.5,0.9 speed=140,260 drag=2 size=22,40 sizes=[1 1 0] \
        sprites=[Common/sparkle] startColors=[yellow cream]
    Words at=170,-74 size=240,50 | Display size=36 key=UIMain_LevelUp

# Low, as it rides on top of a page with the battle above it, where it keeps below the ship and its bar, which stands
# upright while the ship sails east or west.
piece MainTaskItem
  self size=400,74 | MainTaskItem
  bind Btn_Task Img_In TxtM_Desc Img_Icon TxtM_IconNum NewAnim_complete Img_bg Rect_Recive Btn_GM Rect_Finger
  Btn_Task fill | Image color=white/0 | UIButtonSuper graphic=@Img_bg disabledColor=white
    Img_bg fill | Image sprite=UIMain/task_open touch=false
    NewAnim_complete fill inactive | Animator clips=TaskDone play=done unscaled
      # A bar that says Claim takes the tap on all that it draws, the tag above it and the glow around it, down to the row
      # of the slots, which lies over the foot of the glow.
      Reach fill=-18,-24,-18,-10 | Image color=white/0
      Glow fill=-18 | Image sprite=UIMain/task_glow color=yellow touch=false
      Board fill | Image sprite=UIMain/task_done touch=false
      Claim: Tag top-left at=90,22 size=112,36 color=green key=UIMain_Claim
    Img_In: Tag top-left at=90,22 size=112,36 color=blue key=UIMain_Task
    Reward left at=12,0 size=60 | Image sprite=Common/panel_inset touch=false
      Img_Icon at=0,2 size=52 | Icon sprite=UIGoods/item_icon_10001
      TxtM_IconNum bottom at=0,-4 size=*,26 | Number align=Right text=20
    # Its words end short of the bar's right edge, where the finger taps.
    TxtM_Desc fill=86,12,44,14 | Body size=24 align=Left wrap lineSpacing=0.95 text="Store your wood in the lumberyard (0/1)"
  Rect_Recive fill inactive | Animator clips=TaskClaimed play=claimed unscaled
    Flash fill=-18 | Image sprite=UIMain/task_glow touch=false
  Btn_GM: RoundButton right at=70,0 size=64 color=purple glyph=tick inactive
  # Its tip taps on the bar's right edge, and the hand reaches up to the right beside it, clear of the task's words and
  # count, and of the row of slots below.
  Rect_Finger right at=-16,0 size=10 scale=1,-1 inactive | Animator clips=TaskFinger play=tap unscaled
    Tip size=10
      Ring size=110 | Icon sprite=Common/glow color=yellow
      Hand size=84,104 pivot=0.33,0.94 rotate=40 | Icon sprite=UIMain/finger

form UIMainForm
  bind Btn_EmptyClose Rect_Top PlayerInfo_Item PropItem_Coin PropItem_Diamond Rect_BottonLeft Rect_Adaptive
  bind MainTaskItem_T Rect_Right OfflineBtn_Item Btn_SetUp Btn_More Btn_SevenDays Rect_MovePanel Rect_Chat Rect_Content
  bind Rect_Bottom Btn_Ship Btn_Hero Btn_Dungeon Btn_Select Btn_BattleHome Img_Icon=Rect_Bottom/Btn_BattleHome/Icon
  bind TxtM_Batttle=Rect_Bottom/Btn_BattleHome/Label Lock_Battle:CommonLock FurnaceBox_Item
  subviews PlayerInfo_Item MainTaskItem_T OfflineBtn_Item Lock_Battle

  Btn_EmptyClose: TouchArea inactive

  Rect_Top top size=*,240
    PlayerInfo_Item: PlayerInfo top-left at=10,-8
    PropItem_Coin: PropItem top-right at=-196,-20 size=176,44 | Image sprite=Common/panel_night
    PropItem_Diamond: PropItem top-right at=-12,-20 size=164,44 item=10001 | Image sprite=Common/panel_night
    Btn_SevenDays: EdgeButton top-left pivot=center at=64,-180 icon=UIMain/sign_in key=UIMain_SignIn
      Red: Badge at=4,4 path=Main.MainSeven
      SignInLock: ButtonLock function=109
    Btn_More: EdgeButton top-right pivot=center at=-62,-130 icon=UIMain/more key=UIMain_More
      ~Icon size=54 at=0,1

  Rect_BottonLeft bottom size=*,0
    # It rides on top of the ship's and the heroes' page.
    Rect_Adaptive bottom at=0,261 size=*,0
      MainTaskItem_T: MainTaskItem bottom-left pivot=center at=210,25
      Rect_Right bottom-right at=-16,24 size=92,208
        OfflineBtn_Item: EdgeButton top pivot=center at=0,-46 icon=UIMain/offline key=UIMain_Offline | Animator clips=OfflineButton unscaled | OfflineBtn
          Red: Badge at=4,4 path=Main.Offline
          OfflineLock: ButtonLock function=1003
        Btn_SetUp: EdgeButton bottom pivot=center at=0,46 icon=UIMain/furnace key=UIMain_Auto | Animator clips=AutoFurnace unscaled
          ~Icon size=80 at=0,0 | Image sprite=UIMain/cycle
          Stove size=52 | Icon sprite=UIMain/furnace
          AutoLock: ButtonLock function=1004 | CommonLock grayIcon1=@Stove

  Rect_Bottom bottom size=*,140
    Rail fill=0,-6,0,0 | Image sprite=UIMain/tab_bar
    Btn_Ship: BottomTab x=-300 icon=UIMain/tab_ship key=UIMain_Ship
      Red: Badge at=4,6 path=Main.SideCannon
      ShipLock: ButtonLock function=101
    Btn_Hero: BottomTab x=-158 icon=UIMain/tab_heroes key=UIMain_Heroes
      Red: Badge at=4,6 path=Main.MainPartner
      HeroLock: ButtonLock function=102
    Btn_Dungeon: BottomTab x=158 icon=UIMain/tab_dungeon key=UIMain_Dungeon
      Red: Badge at=4,6 path=Main.Dungeon
      DungeonLock: ButtonLock function=1005
    Btn_Select: BottomTab x=-300 plate=tab_open icon=Common/glyph_down key=UIMain_ClosePage inactive
      ~Icon size=64 at=0,14
    # Its plate is blue, which would read as chosen or open while the battle is still locked: it greys with the icon.
    Btn_BattleHome: BottomTab x=300 plate=tab_switch icon=UIMain/icon_zyrk_05 key=UIMain_GoFight
      Lock_Battle: ButtonLock | CommonLock grayIcon1=@..

  FurnaceBox_Item: FurnaceBox bottom size=*,261

  # The pages lie over the furnace, and over what rises from it after a sale, but leave the rail free.
  Rect_MovePanel fill
    Rect_Chat bottom size=*,0
    Rect_Content fill=0,0,0,140
