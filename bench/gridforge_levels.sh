# Sourced by the gridforge benchmark scripts: the levels they generate, the
# puzzles per run for each (EASY_COUNT, MEDIUM_COUNT, HARD_COUNT, EXPERT_COUNT
# override them), and the median of a list of numbers.
declare -A level_count=([1]=${EASY_COUNT:-5000} [2]=${MEDIUM_COUNT:-3000}
                        [3]=${HARD_COUNT:-1000} [4]=${EXPERT_COUNT:-1500})
declare -A level_name=([1]=Easy [2]=Medium [3]=Hard [4]=Expert)

# median NUMBER...: the middle one (the lower middle for an even count).
median() { printf '%s\n' "$@" | sort -g | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}'; }
