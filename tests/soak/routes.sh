# Shared by the kill test and the soak (sourced, bash): the winning routes of the level templates, cut into
# steps, and what the drivers read from the game's `state` lines. Needs only bash, sed and grep.
#
# A route is the e2e script of a template (tests/e2e/level0_victory.txt, tests/e2e/levelN_route.txt), or
# SOAK_ROUTES/levelN.txt when that folder is set. Its steps are the blocks "[wait ...] ACTION, until-idle,
# expect ..."; a step is known by the hero's room and power after it (its `expect hero.room` and
# `expect hero.power` lines), which is how a driver finds where a resumed level stands. Step 0 is the start.

SOAK_SOURCE=${SOAK_SOURCE:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}

# The route file of template T, or nothing.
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

# The steps of template T, one a line: ROOM<TAB>POWER<TAB>COMMANDS, COMMANDS joined by ';' ("-" for a power
# the route does not state). Lines that name a player level (`expect player.*`, `expect level.level`) are left
# out: a template serves several player levels.
route_steps() {
  local f room="-" power="-" cmds="" seen_idle=0 line first=1
  f=$(route_file "$1") || return 1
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
  done <"$f"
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

# The index of the step of STEPS (route_steps output) that ends in ROOM with POWER: the first whose room
# matches and whose power matches or is not stated. Nothing when none does.
step_at() {
  local steps=$1 room=$2 power=$3 i=0 r p c
  while IFS=$'\t' read -r r p c; do
    if [ "$r" = "$room" ] && { [ "$p" = "$power" ] || [ "$p" = "-" ]; }; then
      echo $i
      return 0
    fi
    i=$((i + 1))
  done <<<"$steps"
  return 1
}

# The commands of steps FROM.. of STEPS, one a line.
steps_from() {
  local steps=$1 from=$2 i=0 r p c
  while IFS=$'\t' read -r r p c; do
    if [ $i -ge "$from" ] && [ -n "$c" ]; then tr ';' '\n' <<<"$c"; fi
    i=$((i + 1))
  done <<<"$steps"
}

# What leads from a won level to the next one: the victory's second, then home and play again.
between_levels() {
  printf '%s\n' "wait 1.2" "click btn_Home" "wait 1" "click btn_Play" "wait 1" "until-idle"
}
