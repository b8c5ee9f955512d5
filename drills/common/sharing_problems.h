#pragma once
// The word problems of sharing with something left over, asked alike by unit 4_2 level 6 and
// unit 4_3 levels 5 and 6: "1Number1" is the dividend, "2Number2" the divisor. The texts are the
// children's own, "にななって" included.
#include "drills/common/word_problems.h"

namespace drills {

inline constexpr WordProblem kSharingWithRemainderProblems[] = {
    {"1Number1まいのカードを2Number2人で同じ数ずつ分けます。1人分は何まいになって何まいあまりますか。", "まい"},
    {"2Number2人で1Number1まいの色紙を同じ数ずつ分けます。1人分は何まいになって何まいあまりますか。", "まい"},
    {"アメを1Number1こもらいました。これを2Number2人で同じ数ずつ分けます。1人分は何こになって何こあまりますか。", "こ"},
    {"1Number1cmのロープを2Number2人で同じ長さで分けます。1人分は何cmにななって何cmあまりますか。", "cm"},
    {"1Number1人の子どもを同じ人数ずつ2Number2チームに分けると1チームは何人になって何人残りますか。", "人"},
};

}  // namespace drills
