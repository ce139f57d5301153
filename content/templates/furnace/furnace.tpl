# The furnace of the main screen, and what rises from it after a sale.

# It stands in the middle of the main screen's rail, with the worn pieces to both sides above the rail.
piece FurnaceBox
  self | FurnaceBox
  bind FurnaceBox: Rect_EquipPanel Skel_Ani TxtM_Lv Img_Red Btn_EquipIcon Img_Icon Rect_Entity Btn_FurnaceClick \
       TxtM_Output Btn_UpFur
  Btn_FurnaceClick bottom at=0,8 size=188,236 | Image color=white/0 | UIButtonSuper scaleAction=false
    Plinth bottom at=0,-4 size=200,46 | Image sprite=Furnace/plinth touch=false
    Skel_Ani bottom at=0,14 size=0 scale=0.8 | SkeletonGraphic rig=Furnace/furnace play=idle
    Count bottom at=0,6 size=132,40 | Image sprite=Common/panel_dark touch=false
      Crate left at=-14,2 size=50 | Icon sprite=UIGoods/item_icon_20002
      TxtM_Output fill=36,0,10,2 | Outlined size=24 text=1.2K
    Btn_EquipIcon bottom at=0,62 size=92 inactive | Image sprite=CommonFrame/icon_pzk_std_1 | UIButtonSuper \
                    | Animator clips=PendingPiece play=bob unscaled
      Halo size=170 | Icon sprite=Common/rays color=yellow.light/80
      Img_Icon anchor=0.12,0.13,0.88,0.89 | Icon sprite=EquipIcon/equip_1_1
    # Until the furnace is mended it wears a padlock, as the other locked buttons of the rail.
    FurnaceLock fill | CommonLock functionId=103 mark=@Padlock
      Padlock top-right at=-18,-58 size=38,44 inactive | Icon sprite=Common/suo_2
  # After the furnace, so that the level button lies over its edge. It stands in the row of the slots, between the
  # third and the chimney, with its dot below the main screen's task bar, which rides just above the row.
  Rect_EquipPanel bottom at=0,146 size=*,100
    for type in 1..6
      Slot$type: EquipmentSlot at=${-324 + (type-1)*94 if type <= 3 else 136 + (type-4)*94},0 size=86 type=$type
    Btn_UpFur at=-56,4 size=68 | Image sprite=Common/round_yellow | UIButtonSuper
      Arrow top at=0,-6 size=30 | Icon sprite=Common/glyph_up
      TxtM_Lv bottom at=0,4 size=*+8,30 | Number size=24 text=30
      Img_Red top-right at=8,8 size=32 | Image sprite=Common/badge touch=false
      # Grey beside the furnace's padlock until the furnace is mended.
      UpFurLock fill | CommonLock functionId=103 grayIcon=@.. grayIcon1=@Arrow
  Rect_Entity bottom at=0,200 size=0

# Rises above the furnace after a sale: coins over six rows, then experience.
template UI/UIForms/UIFurnace/FurnaceAnieff size=0 | FurnaceAnieff | Animator clips=FurnaceSale unscaled
  for i in 1..9
    Row$i at=${[-100, -40, 20, 80, -70, 50, -30, 30, 0][i-1]},0 size=150,40 | FurnaceReward | CanvasGroup
      bind FurnaceReward: TxtM_Count
      Icon left size=44 | Icon sprite=${'UIGoods/item_icon_10002' if i <= 6 else 'UIGoods/item_icon_10003'}
      TxtM_Count fill=44,0,0,0 | Outlined size=26 color=${'yellow' if i <= 6 else 'sky.light'} align=Left text=+100

# One step of the furnace's upgrade bar, marked with the coins that pay for it.
template UI/UIForms/UIFurnace/Img_Slider1 size=60,52 | Image sprite=Furnace/progress_2 touch=false
  Coin size=38 | Icon sprite=Common/icon_coin color=white/60 touch=false
