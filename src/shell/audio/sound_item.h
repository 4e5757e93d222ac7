#pragma once

#include "platform/core/enum.h"

namespace shell {

/// Every sound, named like its clip. The numbers are fixed; the gaps leave each group room to grow.
// clang-format off
enum class SoundItem {
  // Shared interface sounds.
  Sound1 = 0, Sound2, Interface_achievment2, Interface_achievment3, Interface_achievment4, fx1, fx2, fx3, fx4, fx5,
  ButtonArrow, ButtonLocked, ButtonNegative, ButtonPositive, ButtonRegular, DialogClose, DialogOpen, temp, temp2,

  // Puzzles.
  Puzzle_Tap = 19, Puzzle_Select, Puzzle_Deselect, Puzzle_Pick, Puzzle_Place, Puzzle_Slide, Puzzle_Swap, Puzzle_Turn,
  Puzzle_Flip, Puzzle_Snap, Puzzle_Connect, Puzzle_Disconnect, Puzzle_Correct, Puzzle_Wrong, Puzzle_Reset,
  Puzzle_Solved, Keypad_Beep, Keypad_Wheel, Note_1, Note_2, Note_3, Note_4, Note_5, Note_6, Note_7, Note_8,

  // Things in rooms.
  Door_Open = 50, Door_Close, Door_Locked, Door_Slide, Drawer_Open, Cupboard_Open, Chest_Open, Lid_Open, Creak, Unlock,
  Key_Turn, Latch, Chain, Lever, Switch, Button_Press, Gears, Ratchet, Spring, Motor, Power_Up, Zap, Beep, Tick_Tock,
  Knock_Wood, Knock_Metal, Knock_Glass, Knock_Stone, Thud, Clatter, Bounce, Squeak, Pop, Whoosh, Scrape, Stone_Slide,
  Rustle, Paper, Cloth, Rope, Zip, Snip, Saw, Hammer, Screw, Dig, Sweep, Crack, Shatter, Splash, Pour, Drip, Bubbles,
  Steam, Fire, Match, Sizzle, Boom, Wind, Bell, Gong, Chime, Horn, Whistle, Drum, Strum, Coins, Sparkle, Magic, Munch,
  Meow, Bark, Chirp, Hoot, Croak, Buzz, Growl, Snore, Giggle, Hmm, Cheer,

  // Close-ups and the inventory.
  ZoomZoneClose = 153, ZoomZoneOpen, CollectSound, Item_Select, Item_Use, Item_Reject, Item_Craft, Hint_Shown,
  Skip_Used,

  // The wheel of fortune.
  Wheel_Of_Fortune_Tick = 320, Wheel_Of_Fortune_End, Wheel_Of_Fortune_Spin,

  // Offers and rewards.
  Offer_Open = 330, Reward_Collect, Reward_Flight, Coin_Count,

  // Menus, the shop and purchases.
  Click_Enter = 1051, Click_Enter_2, Click_Enter_3, Click_Exit, Click_Page_Turn, Click_Settings_Exit, Coin_Click,
  Fish_Click, Gameplay_Shop_Enter, Menu_Coins_Click, Menu_Fish_Click, Menu_Mouse_Click, Mouse_Click, Play_Click,
  Purchase_Coins, Purchase_Fish, Purchase_Mice, Settings_Click_Enter, Settings_Main_Click,

  // Music.
  Music_Cosy = 1070, Music_Playful, Music_Mystery, Music_Adventure, Music_Dreamy, Music_Seaside,
  Music_Clockwork, Music_Winter,

  /// Stands for the next footstep on the room's floor.
  contact_run_cycle = 1582,
  Level_Win = 1601,

  // Footsteps, four to a floor.
  Step_Grass_1 = 1621, Step_Grass_2, Step_Grass_3, Step_Grass_4, Step_Hard_Surface_1, Step_Hard_Surface_2,
  Step_Hard_Surface_3, Step_Hard_Surface_4, Step_Snow_1, Step_Snow_2, Step_Snow_3, Step_Snow_4, Step_Wood_1,
  Step_Wood_2, Step_Wood_3, Step_Wood_4,

  // The countdown and the battle pass.
  Countdown_Level = 1637, Level_Failed, Battle_Pass, Vip_Pass_Collect, Vip_Pass_Kiss,
};
// clang-format on

}  // namespace shell

template <>
inline constexpr int platform::kEnumLimit<shell::SoundItem> = 1641;
