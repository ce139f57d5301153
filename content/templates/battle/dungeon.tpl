# The dungeons: the main screen's page of them, the choice of a step, and the opening of a run.

form UIDungeonForm
  bind PlayerInfo_Item Trans_Content Rect_Select Btn_Daily Img_DailyAdRed=Btn_Daily/AdRed Btn_Pata
  subviews PlayerInfo_Item
  Backdrop fill | Image sprite=Common/panel_wood
  # As tall as its cards, at the foot of the page: a taller screen shows more of the wood above it, rather than a bare
  # band below the last card.
  Frame: Window bottom size=*,1000 title=UIDungeon_Text01 ribbon=purple close=false
    # The second tab has no page yet.
    Soon fill=0,0,0,96 | Image sprite=Common/panel_inset touch=false
      Picture at=0,60 size=560,175 | Icon sprite=UIDungeon/card_wait
      Words at=0,-80 size=*-60,44 | Body key=UIDungeon_More
    Trans_Content fill=0,0,0,96
    Tabs bottom size=*,88
      Btn_Daily: TabButton at=-150,0 size=280,76 key=Show_Text_10139 on=true
        Dot: Badge path=Main.Dungeon.Daily
        AdRed top-right at=8,8 size=44 inactive | Icon sprite=Common/icon_advert
      Btn_Pata: TabButton at=150,0 size=280,76 key=Show_Text_10140
        Padlock top-right at=0,4 size=34,40 | Icon sprite=Common/suo_2
      Rect_Select at=-150,0 size=280,0
        Mark at=0,-46 size=120,8 | Image sprite=Common/rounded color=yellow borderScale=0.2 touch=false
  PlayerInfo_Item: PlayerInfo top-left at=10,-8

form UIDungeon_DailySubView
  bind VGridV_Daily
  List: Panel look=inset fill
    VGridV_Daily fill=0,6 | RecyclingGrid columns=1 spacing=0,12 padding=10 align=Top
      UIDungeon_DailyItem cell size=640,260 | UIDungeon_DailyItem
        bind Img_Bg Img_Ticket=Keys/Img_Ticket TxtM_Name TxtM_KeyCount=Keys/TxtM_KeyCount Btn_Enter TxtM_Enter
        bind Rect_AdTicket Img_AdTicket TxtM_AdEnter TxtM_Gray Img_Ad Img_Red Btn_Tip Rect_Grid VGridV_Reward:RecyclingGrid
        bind Img_Lock TxtM_Lock Img_Wait
        Img_Bg top size=640,200 | Image sprite=UIDungeon/card_101 touch=false
        Title top-left at=16,-12 size=380,50 | Image sprite=Common/panel_dark touch=false
          TxtM_Name fill=14,0 | Outlined size=28 align=Left text="Gilded Vault  Stage 12"
        Btn_Tip: RoundButton top-left at=402,-10 size=56 glyph=info
        Keys top-right at=-16,-14 size=140,46 | Image sprite=Common/panel_dark touch=false
          Img_Ticket left at=-10,0 size=52 | Icon sprite=UIGoods/item_icon_10002
          TxtM_KeyCount fill=44,0,10,0 | Outlined size=26 text=2/2
        Rect_Grid bottom-left at=12,30 size=440,112
          VGridV_Reward left size=440,112 | RecyclingGrid horizontal rows=1 spacing=8,0 padding=2
            GoodsItem: GoodsItem cell size=100
        Btn_Enter bottom-right at=-16,40 size=168,80 | Image sprite=Common/btn_4 | UIButtonSuper
          TxtM_Enter fill=10,4,10,14 | Action key=UIDungeon_Text05
          Rect_AdTicket fill=8,4,8,14 inactive
            Img_AdTicket left size=44 | Icon sprite=UIGoods/item_icon_10002
            TxtM_AdEnter fill=44,0,0,0 | Action size=26 text=(2/2)
          Img_Ad top-left at=-12,12 size=46 inactive | Icon sprite=Common/icon_advert
          TxtM_Gray fill=8,4,8,14 inactive | Action size=24 key=Show_Text_10148
          Img_Red top-right at=8,8 size=36 | Image sprite=Common/badge touch=false
        Img_Lock bottom-right at=-16,26 size=200,112 inactive | Image sprite=Common/panel_dark touch=false
          Padlock left at=8,0 size=38,44 | Icon sprite=Common/suo_2
          TxtM_Lock fill=48,4,6,4 | Outlined size=20 minSize=14 wrap text="Unlocks at level 20"
        # A card as high as those of the dungeons above it: the padlock in the clouds, with its words on a plate below.
        Img_Wait top size=640,200 inactive | Image sprite=UIDungeon/card_wait touch=false
          Plate bottom at=0,12 size=540,50 | Image sprite=Common/panel_dark touch=false
            Words fill=14,0 | Outlined size=28 minSize=20 key=UIDungeon_More

form UIDungeon_SelectForm: Popup title=UIDungeon_Text01 ribbon=purple width=620 height=620
  bind Btn_Right Btn_Left Btn_OneKey TxtM_OneKey=Btn_OneKey/Label Btn_Battle TxtM_Battle=Btn_Battle/Label
  bind Img_Icon=Need/Img_Icon TxtM_Title=Main/Title/TxtM_Title TxtM_Level TxtM_Need=Need/TxtM_Need Btn_Close
  Stage: Panel look=inset top at=0,-20 size=*-20,240
    Glow size=230 | Icon sprite=Common/glow color=purple.light/60
    Emblem at=0,20 size=140 | Icon sprite=UIMain/tab_dungeon
    TxtM_Level bottom at=0,14 size=*-160,52 | Heading size=34 text="Stage 12"
    Btn_Left: RoundButton left at=14,0 size=80 glyph=left
    Btn_Right: RoundButton right at=-14,0 size=80 glyph=right
  Need top at=0,-282 size=220,56 | Image sprite=Common/panel_dark touch=false
    Img_Icon left at=-10,0 size=60 | Icon sprite=UIGoods/item_icon_10002
    TxtM_Need fill=50,0,10,0 | Outlined size=28 text=2/2
  Btn_OneKey: Button bottom at=-134,12 size=250,88 color=blue key=UIDungeon_Text07
  Btn_Battle: Button bottom at=134,12 size=250,88 color=orange key=UIDungeon_Text08

form UIDungeon_FightReadyForm | Animator clips=FightReady unscaled
  bind Rect_Player Rect_Monster
  Shade fill | Image color=night/55
  Rect_Player at=-170,-40 size=300,300
    Ship size=280,250 | Icon sprite=Launcher/title_ship
  Rect_Monster at=170,-40 size=320
  Vs at=0,-40 size=200 | Icon sprite=UIFight/vs
  Words at=0,220 size=600,100 | Display size=60 key=UIDungeon_FightStart
