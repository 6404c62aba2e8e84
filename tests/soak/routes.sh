# Shared by the kill test and the soak (sourced, bash): the winning routes of the level templates, cut into
# steps, what leads from a won level to the next, and what the drivers read from the game's `state` lines.
# Needs only bash, sed and grep.
#
# A template's route is, in this order: SOAK_ROUTES/levelN.txt when that folder is set; the hand-written e2e
# script (tests/e2e/level0_victory.txt, tests/e2e/levelN_route.txt) when there is one; else the win the level
# solver prints as a script (SOAK_SOLVER, by default `level-solve` beside the game binary the driver runs:
# `level-solve --script N`). Its steps are the blocks "[wait ...] MOVE, until-idle, expect ..."; a step is known
# by the hero's room and power after it (its `expect hero.room` and `expect hero.power` lines), which is how a
# driver finds where a resumed level stands. Step 0 is the start.

SOAK_SOURCE=${SOAK_SOURCE:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}

# The hand-written route file of template T, or nothing.
route_file() {
  local t=$1 f
  if [ -n "${SOAK_ROUTES:-}" ]; then
    f="$SOAK_ROUTES/level$t.txt"
  elif [ "$t" = 0 ]; then
    f="$SOAK_SOURCE/tests/e2e/level0_victory.txt"
  else
    f="$SOAK_SOURCE/tests/e2e/level${t}_route.txt"
  fi
  [ -f "$f" ] && echo "$f"
}

# The route of template T as script lines; fails when there is none.
route_text() {
  local f
  if f=$(route_file "$1"); then
    cat "$f"
  elif [ -z "${SOAK_ROUTES:-}" ] && [ -x "${SOAK_SOLVER:-}" ]; then
    f=$("$SOAK_SOLVER" --assets "$SOAK_SOURCE/assets" --script "$1" 2>/dev/null) && [ -n "$f" ] && echo "$f"
  else
    return 1
  fi
}

# The steps of template T, one a line: ROOM<TAB>POWER<TAB>COMMANDS, COMMANDS joined by ';' ("-" for a power
# the route does not state). Lines that name a player level (`expect player.*`, `expect level.level`) are left
# out: a template serves several player levels.
route_steps() {
  local text room="-" power="-" cmds="" seen_idle=0 line first=1
  text=$(route_text "$1") || return 1
  while IFS= read -r line || [ -n "$line" ]; do
    line="${line%%$'\r'}"
    case "$line" in '' | '#'* | 'ads fill'* | 'expect player.'* | 'expect level.level '*) continue ;; esac
    case "$line" in
      until-idle*) seen_idle=1 ;;
      'expect hero.room '*) room="${line#expect hero.room }" ;;
      'expect hero.power '*) power="${line#expect hero.power }" ;;
      expect*) ;;
      *)
        # The first line that is neither until-idle nor a check, after a step's until-idle, starts the next step.
        if [ $seen_idle = 1 ]; then
          if [ $first = 1 ]; then printf '%s\t%s\t\n' "$room" "$power"; first=0; else printf '%s\t%s\t%s\n' "$room" "$power" "$cmds"; fi
          cmds="" seen_idle=0
        fi
        ;;
    esac
    if [ $first = 0 ] || [ $seen_idle = 0 ]; then cmds="${cmds:+$cmds;}$line"; fi
  done <<<"$text"
  [ $first = 1 ] && printf '%s\t%s\t\n' "$room" "$power" || printf '%s\t%s\t%s\n' "$room" "$power" "$cmds"
}

# The template a player level plays, as the catalogue picks it: past the last of COUNT templates, levels cycle
# through the templates from 3 on.
template_of() {
  local level=$1 count=$2 first=3
  if [ "$level" -ge "$count" ] && [ "$count" -gt $first ]; then
    level=$((first + (level - count) % (count - first)))
  fi
  echo "$level"
}

# The number of level templates in the assets.
template_count() {
  ls "$SOAK_SOURCE"/assets/LevelGames/*.json 2>/dev/null | wc -l
}

# Fields of one state line (stdin): `state_field hero_room`, hero_power, hero_status, level (the template),
# player_level, inventory ("ID:AMOUNT ..." in record order).
state_field() {
  local s
  s=$(cat)
  case "$1" in
    hero_room) sed -n 's/.*"hero":{"room":\(\[[-0-9]*,[-0-9]*\]\).*/\1/p' <<<"$s" ;;
    hero_power) sed -n 's/.*"hero":{"room":\[[-0-9]*,[-0-9]*\],"power":\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$s" ;;
    hero_status) sed -n 's/.*"hero":{[^}]*"status":"\([A-Z]*\)".*/\1/p' <<<"$s" ;;
    level) sed -n 's/.*"level":{"level":\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$s" ;;
    player_level) sed -n 's/.*"player":{"Level":\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$s" ;;
    inventory)
      sed -n 's/.*"player":{"Level":-\{0,1\}[0-9]*,"Eventory":\[\([^]]*\)\].*/\1/p' <<<"$s" |
        sed 's/{"itemID":\(-\{0,1\}[0-9]*\),"amount":\(-\{0,1\}[0-9]*\)}/\1:\2/g; s/,/ /g'
      ;;
  esac
}

# The index of the step of STEPS (route_steps output) that ends in ROOM with POWER: the first after the start
# whose room matches and whose power matches or is not stated, from step FROM on ($4, default 0) when one
# there does; else the start (0) when its room matches or is not stated (a solver's route does not state it).
# Nothing when none does.
step_at() {
  local steps=$1 room=$2 power=$3 from=${4:-0} i=0 r p c start_room="" found=""
  while IFS=$'\t' read -r r p c; do
    if [ $i = 0 ]; then
      start_room=$r
    elif [ "$r" = "$room" ] && { [ "$p" = "$power" ] || [ "$p" = "-" ]; }; then
      [ -z "$found" ] && found=$i
      if [ $i -ge "$from" ]; then
        echo $i
        return 0
      fi
    fi
    i=$((i + 1))
  done <<<"$steps"
  if [ -n "$found" ]; then
    echo "$found"
    return 0
  fi
  if [ "$start_room" = "-" ] || [ "$start_room" = "$room" ]; then
    echo 0
    return 0
  fi
  return 1
}

# The commands of steps FROM.. of STEPS, one a line.
steps_from() {
  local steps=$1 from=$2 i=0 r p c
  while IFS=$'\t' read -r r p c; do
    if [ $i -ge "$from" ] && [ -n "$c" ]; then printf '%s\n' "${c//;/$'\n'}"; fi
    i=$((i + 1))
  done <<<"$steps"
}

# What leads from a won level (player level WON) to the next one, up to the next level's until-idle. With the
# result screens (assets/Frames/VictoryFrame.json): the doubled reward, free after the first win, or the next
# button, which comes three seconds after the screen; the reward's icons land. The wins of levels 1, 6, 11 ...
# ask for a rating on top of the victory screen (assets/Frames/RateFrame.json): three stars close it and leave
# the request to come again. Without result screens: home, and play again. BETWEEN_FILE (when set) holds the
# lines instead.
between_levels() {
  if [ -n "${BETWEEN_FILE:-}" ]; then
    grep -v -E '^\s*(#|$)' "$BETWEEN_FILE"
  elif [ -f "$SOAK_SOURCE/assets/Frames/VictoryFrame.json" ]; then
    if [ "$1" = 0 ]; then
      printf '%s\n' "wait 1.2" "click btn_Ads" "wait 1.5" "until-idle"
    elif [ $(($1 % 5)) = 1 ] && [ -f "$SOAK_SOURCE/assets/Frames/RateFrame.json" ]; then
      printf '%s\n' "wait 1.2" "click btn_Star2" "click btnRate" "wait 3.1" "click btn_BtnNextLevel" "wait 1.5" \
        "until-idle"
    else
      printf '%s\n' "wait 1.2" "wait 3.1" "click btn_BtnNextLevel" "wait 1.5" "until-idle"
    fi
  else
    printf '%s\n' "wait 1.2" "click btn_Home" "wait 1" "click btn_Play" "wait 1" "until-idle"
  fi
}

# Steps of every template of the assets into the array `steps` (a template's steps at its index); fails,
# naming the first template without a route. $1: the name of the calling script, for the message.
load_routes() {
  local t count
  count=$(template_count)
  for ((t = 0; t < count; t++)); do
    steps[$t]=$(route_steps $t) || { echo "$1: no route for template $t" >&2; return 1; }
  done
}
