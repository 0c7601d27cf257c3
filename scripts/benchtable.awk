# Turns the output of the benchmarks into one table: every figure and ratio
# they print, with its target beside it when the benchmark states one.
#
# Input: the output files of the benchmarks, one per benchmark (the file name
# without directory and extension names it). What counts as a figure:
#   - "label: 1.23 ms", "label: 1.57 (target <= 2.00)", "label: a 1 ms, b 2 ms"
#     (a line that begins with a label and a colon);
#   - "  label      1.23 ms ..." (a row of a breakdown: the label, two or more
#     blanks, a number and a unit), named after the heading above it
#     ("heading: label").
# A number counts when it has a unit of time, memory or share, or a target, or
# its label names a ratio; counts of lines and the like are set-up, not figures.
#
# Output: the table on standard output; the exit code is 0.

function trim(s) {
    sub(/^[ \t]+/, "", s)
    sub(/[ \t]+$/, "", s)
    return s
}

function squeeze(s) {
    gsub(/[ \t]+/, " ", s)
    return trim(s)
}

function target_of(s) {
    if (match(s, /\(target [<>=]+ ?[-+]?[0-9.]+[^)]*\)/))
        return trim(substr(s, RSTART + 8, RLENGTH - 9))
    return ""
}

# The unit at the start of `s` (after the number), or "".
function unit_of(s) {
    if (match(s, /^ ?(ms|s|us|ns|MB|KB|kB|GB|%|x)([^A-Za-z0-9]|$)/)) {
        u = substr(s, RSTART, RLENGTH)
        sub(/[^A-Za-z%]+$/, "", u)
        return trim(u)
    }
    return ""
}

function add(label, value, unit, target) {
    if (unit == "" && target == "" && label !~ /ratio/)
        return
    n++
    B[n] = bench
    L[n] = label
    V[n] = value
    U[n] = unit
    T[n] = target
}

# "word 1.23 ms" or "1.23 ms (...)" after the colon of `label`.
function add_part(label, part, target,    rest, value, name) {
    part = trim(part)
    name = label
    if (match(part, /^[A-Za-z][A-Za-z \/-]* [-+]?[0-9]/)) {
        name = label ": " trim(substr(part, 1, RLENGTH - 1))
        part = substr(part, RLENGTH)
        sub(/^[-+]?[0-9]/, "&", part)
    }
    if (!match(part, /^[-+]?[0-9]+(\.[0-9]+)?/))
        return
    value = substr(part, 1, RLENGTH)
    rest = substr(part, RLENGTH + 1)
    unit = unit_of(rest)
    # Whatever follows the unit must be a parenthetical remark.
    rest = trim(substr(trim(rest), length(unit) + 1))
    if (rest != "" && substr(rest, 1, 1) != "(")
        return
    add(name, value, unit, target)
}

FNR == 1 {
    bench = FILENAME
    sub(/^.*\//, "", bench)
    sub(/\.[^.]*$/, "", bench)
    section = ""
    group = ""
}

# A heading: a line of its own that ends with a colon. Its remarks (after
# " (" or ",") are left out of the figures' names.
/^[^ \t].*:$/ {
    section = substr($0, 1, length($0) - 1)
    sub(/ \(.*$/, "", section)
    sub(/,.*$/, "", section)
    group = ""
    headunit = ""
    next
}

# "label: figures"
/^[^ \t][^:]*: / {
    i = index($0, ": ")
    label = substr($0, 1, i - 1)
    rest = substr($0, i + 2)
    target = target_of(rest)
    parts = split(rest, P, ", ")
    for (k = 1; k <= parts; k++)
        add_part(label, P[k], k == 1 ? target : "")
    next
}

# The header of a breakdown ("  stage     best ms   share") gives the unit of
# its first column of numbers.
/^[ \t]/ && !/[0-9]/ {
    headunit = ($0 ~ /[ \t]ms([ \t]|$)/) ? "ms" : ""
    next
}

# A breakdown row: "label  1.23 [unit] ..."; a row that starts at the margin
# ("editor  time median  1.2 ms") names a group for the indented rows below it.
/[ \t][ \t]+[-+]?[0-9]+(\.[0-9]+)?([ \t]|$|ms|s|MB|KB|%)/ {
    match($0, /[ \t][ \t]+[-+]?[0-9]+(\.[0-9]+)?([ \t]|$|ms|s|MB|KB|%)/)
    label = squeeze(substr($0, 1, RSTART - 1))
    figure = squeeze(substr($0, RSTART))
    match(figure, /^[-+]?[0-9]+(\.[0-9]+)?/)
    value = substr(figure, 1, RLENGTH)
    unit = unit_of(substr(figure, RLENGTH + 1))
    if (unit == "")
        unit = headunit
    if ($0 ~ /^[^ \t]/) {
        if (match($0, /^[^ \t]+[ \t][ \t]/))
            group = trim(substr($0, 1, RLENGTH))
    } else if (group != "") {
        label = group " " label
    }
    add((section == "" ? "" : section ": ") label, value, unit, target_of($0))
}

function verdict(value, target,    op, limit) {
    if (target == "")
        return ""
    op = target
    sub(/ .*/, "", op)
    limit = target
    sub(/^[<>=]+ ?/, "", limit)
    limit += 0
    value += 0
    if (op == "<=") return value <= limit ? "ok" : "MISSED"
    if (op == "<") return value < limit ? "ok" : "MISSED"
    if (op == ">=") return value >= limit ? "ok" : "MISSED"
    if (op == ">") return value > limit ? "ok" : "MISSED"
    return value == limit ? "ok" : "MISSED"
}

function width(cur, s) {
    return length(s) > cur ? length(s) : cur
}

END {
    wb = length("benchmark"); wl = length("figure"); wv = length("value")
    wt = length("target")
    for (i = 1; i <= n; i++) {
        W[i] = V[i] (U[i] == "" ? "" : " " U[i])
        R[i] = verdict(V[i], T[i])
        wb = width(wb, B[i]); wl = width(wl, L[i]); wv = width(wv, W[i])
        wt = width(wt, T[i])
    }
    fmt = "%-" wb "s  %-" wl "s  %" wv "s  %-" wt "s  %s\n"
    printf fmt, "benchmark", "figure", "value", "target", "verdict"
    line = ""
    for (i = 0; i < wb + wl + wv + wt + 15; i++)
        line = line "-"
    print line
    targets = 0; missed = 0
    for (i = 1; i <= n; i++) {
        printf fmt, B[i], L[i], W[i], (T[i] == "" ? "-" : T[i]), R[i]
        if (T[i] != "") targets++
        if (R[i] == "MISSED") missed++
    }
    print line
    printf "%d figures, %d with a target, %d target(s) missed\n", n, targets, missed
}
