# Sourced by the tests that stop the game rudely. A player who finishes levels, earns and spends coins, buys hints, buys
# a pack from the store and saves the game; and how to check, after the game was stopped, that what it left is whole:
# no finished level undone, every paid pack in the wallet exactly once, and a next start that works.
# Needs $drive and $work; a caller defines `fault MESSAGE`.

levels="Hall0 Hall1 Hall2 Hall3 Hall4 Hall5 Hall6 Hall7"
pack=money_pack_4 pack_coins=650 hint_price=100 level_coins=30

# What is played, and cut short. Every pack bought pays for two hints.
cat >"$work/play.play" <<PLAY
levels $levels
battle-pass off
launch
wait dialog MainMenu
tap Shop $pack Buy
wait dialog SuccessfulPurchaseDialog
tap Collect 0.5,0.25
wait 1
tap HintsTab hint_pack_4 x2
tap CloseShop
tap Settings SaveProgress NewSave
wait 1
tap MainSettings/Close Play SkipIntro door
next-level
quit
PLAY

# A new player, who has finished nothing and holds nothing.
cat >"$work/start.play" <<PLAY
levels $levels
battle-pass off
level Hall0
relaunch
wait dialog MainMenu
tap Leaderboard SignIn
wait 2 active LeaderboardScreen
back
wait 0.5
wallet coins 0 hints 0 skips 0
quit
PLAY

query() { sqlite3 -batch -noheader "$1/prefs.db" "$2"; }

# Reads what a stopped game left, from a copy, so that the game itself is the first to open the data.
read_state() {
  local data=$1 copy=$2
  rm -rf "$copy"
  cp -a "$data" "$copy"
  [[ $(query "$copy" "PRAGMA quick_check") == ok ]] || { echo "prefs.db is damaged"; return 1; }
  finished=$(query "$copy" "SELECT substr(key, 11) FROM prefs WHERE key LIKE 'LevelState%' AND value NOT IN \
    ('Locked', 'Active') ORDER BY key" | tr '\n' ' ')
  local wallet
  wallet=$(query "$copy" "SELECT value FROM prefs WHERE key = 'LocalUserInventory'")
  coins=$(jq -r .coinsBalance <<<"$wallet") hints=$(jq -r .hintsBalance <<<"$wallet")
  skips=$(jq -r .skipsBalance <<<"$wallet")
  # A string array is stored as a header, "|", then its elements; the sandbox's ids all have the same length.
  local credited_text
  credited_text=$(query "$copy" "SELECT value FROM prefs WHERE key = 'CreditedTransactions'")
  credited=" "
  if [[ -n $credited_text ]]; then
    local lengths body
    lengths=$(cut -d'|' -f1 <<<"$credited_text" | base64 -d | od -An -tu1 -v | tr -s ' \n' ' ')
    body=${credited_text#*|}
    for length in ${lengths#* 3 }; do
      credited+="${body:0:length} "
      body=${body:length}
    done
  fi
  sales=() open=()
  if [[ -f $copy/store_ledger.json ]]; then
    jq -e 'type == "array"' "$copy/store_ledger.json" >/dev/null || { echo "the store's ledger is damaged"; return 1; }
    mapfile -t sales < <(jq -r '.[].id' "$copy/store_ledger.json")
    mapfile -t open < <(jq -r '.[] | select(.open) | .id' "$copy/store_ledger.json")
  fi
  saves=$( (find "$copy/GameServices/SavedGames" -name '*.save' 2>/dev/null || true) | wc -l)
}

contains() { [[ " $1 " == *" $2 "* ]]; }

# Checks what a stopped game left in DATA against the player's last known state: $before, the levels finished then, and
# $paid_ids, the sales paid out by then. Then starts the game on it, collects what is owed, and leaves an empty wallet.
# Gives 1 if the data could not be used at all.
audit() {
  local data=$1 copy=$2 id=$3 log=$4
  if ! read_state "$data" "$copy"; then
    fault "what was left cannot be read"
    return 1
  fi
  for level in $before; do contains "$finished" "$level" || fault "$level is no longer finished"; done
  local new_levels=$(($(wc -w <<<"$finished") - $(wc -w <<<"$before")))

  # Every sale is in the wallet once it is closed or marked as credited; the others are owed.
  local new_paid=0 owed=0 sale
  for sale in "${sales[@]}"; do
    local is_open=0 is_credited=0
    contains "${open[*]:-}" "$sale" && is_open=1
    contains "$credited" "$sale" && is_credited=1
    if contains "$paid_ids" "$sale"; then
      ((is_open && !is_credited)) && fault "sale $sale, already paid out, would be paid again"
    elif ((is_open && !is_credited)); then
      ((++owed))
    else
      ((++new_paid))
      paid_ids+="$sale "
    fi
  done
  # Coins come only from the packs and the levels, and go only on hints.
  local rest=$((coins - new_paid * pack_coins + hints * hint_price))
  if ((skips != 0 || rest < 0 || rest % level_coins != 0 || rest / level_coins > new_levels)); then
    fault "the wallet holds $coins coins, $hints hints and $skips skips after $new_paid packs and $new_levels levels"
  fi
  [[ -z ${VERBOSE:-} ]] || echo "left: levels $finished, $coins coins, $hints hints, $new_paid paid, $owed owed"

  {
    echo "levels $levels"
    echo "battle-pass off"
    echo "launch"
    echo "wait 3"
    echo "expect wallet coins $coins hints $hints skips 0"
    echo "expect saved-games $saves"
    for ((i = 0; i < owed; ++i)); do
      echo "wait dialog SuccessfulPurchaseDialog"
      echo "tap Collect 0.5,0.25"
      echo "wait 1"
    done
    echo "expect wallet coins $((coins + owed * pack_coins))"
    echo "wait 2"
    echo "wallet coins 0 hints 0 skips 0"
    echo "quit"
  } >"$work/check-$id.play"
  if ! "$drive" --data-dir "$data" "$work/check-$id.play" >"$log" 2>&1; then
    fault "the next start does not hold: $(grep -A3 FAILED "$log" | tr '\n' ' ')"
    return 1
  fi
  if ! read_state "$data" "$copy"; then
    fault "what the next start left cannot be read"
    return 1
  fi
  for sale in "${open[@]}"; do
    contains "$credited" "$sale" || fault "sale $sale is open, and not credited, after it was collected"
  done
  for sale in "${sales[@]}"; do paid_ids+="$sale "; done
  before=$finished
}

# A new player in DATA, who has finished nothing and holds nothing.
new_player() {
  rm -rf "$1"
  paid_ids=" " before=""
  "$drive" --data-dir "$1" "$work/start.play" >"$2" 2>&1 || { cat "$2"; return 1; }
}
