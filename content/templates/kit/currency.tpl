# The live count of a currency. `item` is only the sample that a preview shows.
piece PropItem item=10002
  self: Counter size=180,44 icon=UIGoods/item_icon_$item text=999999 | UIButtonSuper scaleAction=false cues=[] | PropItem
  bind PropItem: Img_Icon=Icon TxtM_Num=Label
  ~Icon pivot=center at=15,0
