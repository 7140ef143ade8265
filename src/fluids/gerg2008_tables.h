// The published coefficients of GERG-2008 (O. Kunz and W. Wagner, J. Chem.
// Eng. Data 57 (2012) 3032; AGA Report No. 8, 2017, Part 2; ISO 20765-2),
// digit for digit.  Components in the order of natural_gas_components.h
// (index 0 = methane); in the tables below components are numbered from 1.
#pragma once

#include <array>

// Molar mass (g/mol), critical temperature (K) and critical density (mol/l).
struct GergComponentConstants {
    double m, tc, rhoc;
};
inline constexpr std::array<GergComponentConstants, 21> gerg_component_constants = {{
    {16.04246, 190.564, 10.139342719},  // methane
    {28.0134, 126.192, 11.1839},  // nitrogen
    {44.0095, 304.1282, 10.624978698},  // carbon dioxide
    {30.06904, 305.322, 6.87085454},  // ethane
    {44.09562, 369.825, 5.000043088},  // propane
    {58.1222, 407.817, 3.86014294},  // isobutane
    {58.1222, 425.125, 3.920016792},  // n-butane
    {72.14878, 460.35, 3.271},  // isopentane
    {72.14878, 469.7, 3.215577588},  // n-pentane
    {86.17536, 507.82, 2.705877875},  // n-hexane
    {100.20194, 540.13, 2.315324434},  // n-heptane
    {114.22852, 569.32, 2.056404127},  // n-octane
    {128.2551, 594.55, 1.81},  // n-nonane
    {142.28168, 617.7, 1.64},  // n-decane
    {2.01588, 33.19, 14.94},  // hydrogen
    {31.9988, 154.595, 13.63},  // oxygen
    {28.0101, 132.86, 10.85},  // carbon monoxide
    {18.01528, 647.096, 17.87371609},  // water
    {34.08088, 373.1, 10.19},  // hydrogen sulfide
    {4.002602, 5.1953, 17.399},  // helium
    {39.948, 150.687, 13.407429659},  // argon
}};

// The terms of the 21 pure-fluid residual equations, component by component,
// polynomial terms first: n delta^d tau^t (times exp(-delta^c) for the
// exponential ones).
struct GergPureTerm {
    int i;
    bool exponential;
    double n;
    int d;
    double t;
    int c;
};
inline constexpr std::array<GergPureTerm, 304> gerg_pure_terms = {{
    {1, false, 0.57335704239162, 1, 0.125, 0},  // methane 1
    {1, false, -1.676068752373, 1, 1.125, 0},  // methane 2
    {1, false, 0.23405291834916, 2, 0.375, 0},  // methane 3
    {1, false, -0.21947376343441, 2, 1.125, 0},  // methane 4
    {1, false, 0.016369201404128, 4, 0.625, 0},  // methane 5
    {1, false, 0.01500440638928, 4, 1.5, 0},  // methane 6
    {1, true, 0.098990489492918, 1, 0.625, 1},  // methane 7
    {1, true, 0.58382770929055, 1, 2.625, 1},  // methane 8
    {1, true, -0.7478686756039, 1, 2.75, 1},  // methane 9
    {1, true, 0.30033302857974, 2, 2.125, 1},  // methane 10
    {1, true, 0.20985543806568, 3, 2, 1},  // methane 11
    {1, true, -0.018590151133061, 6, 1.75, 1},  // methane 12
    {1, true, -0.15782558339049, 2, 4.5, 2},  // methane 13
    {1, true, 0.12716735220791, 3, 4.75, 2},  // methane 14
    {1, true, -0.032019743894346, 3, 5, 2},  // methane 15
    {1, true, -0.068049729364536, 4, 4, 2},  // methane 16
    {1, true, 0.024291412853736, 4, 4.5, 2},  // methane 17
    {1, true, 5.1440451639444E-03, 2, 7.5, 3},  // methane 18
    {1, true, -0.019084949733532, 3, 14, 3},  // methane 19
    {1, true, 5.5229677241291E-03, 4, 11.5, 3},  // methane 20
    {1, true, -4.4197392976085E-03, 5, 26, 6},  // methane 21
    {1, true, 0.040061416708429, 6, 28, 6},  // methane 22
    {1, true, -0.033752085907575, 6, 30, 6},  // methane 23
    {1, true, -2.5127658213357E-03, 7, 16, 6},  // methane 24
    {2, false, 0.59889711801201, 1, 0.125, 0},  // nitrogen 1
    {2, false, -1.6941557480731, 1, 1.125, 0},  // nitrogen 2
    {2, false, 0.24579736191718, 2, 0.375, 0},  // nitrogen 3
    {2, false, -0.23722456755175, 2, 1.125, 0},  // nitrogen 4
    {2, false, 0.017954918715141, 4, 0.625, 0},  // nitrogen 5
    {2, false, 0.014592875720215, 4, 1.5, 0},  // nitrogen 6
    {2, true, 0.10008065936206, 1, 0.625, 1},  // nitrogen 7
    {2, true, 0.73157115385532, 1, 2.625, 1},  // nitrogen 8
    {2, true, -0.88372272336366, 1, 2.75, 1},  // nitrogen 9
    {2, true, 0.31887660246708, 2, 2.125, 1},  // nitrogen 10
    {2, true, 0.20766491728799, 3, 2, 1},  // nitrogen 11
    {2, true, -0.019379315454158, 6, 1.75, 1},  // nitrogen 12
    {2, true, -0.16936641554983, 2, 4.5, 2},  // nitrogen 13
    {2, true, 0.13546846041701, 3, 4.75, 2},  // nitrogen 14
    {2, true, -0.033066712095307, 3, 5, 2},  // nitrogen 15
    {2, true, -0.060690817018557, 4, 4, 2},  // nitrogen 16
    {2, true, 0.012797548292871, 4, 4.5, 2},  // nitrogen 17
    {2, true, 5.8743664107299E-03, 2, 7.5, 3},  // nitrogen 18
    {2, true, -0.018451951971969, 3, 14, 3},  // nitrogen 19
    {2, true, 4.7226622042472E-03, 4, 11.5, 3},  // nitrogen 20
    {2, true, -5.2024079680599E-03, 5, 26, 6},  // nitrogen 21
    {2, true, 0.043563505956635, 6, 28, 6},  // nitrogen 22
    {2, true, -0.036251690750939, 6, 30, 6},  // nitrogen 23
    {2, true, -2.8974026866543E-03, 7, 16, 6},  // nitrogen 24
    {3, false, 0.52646564804653, 1, 0, 0},  // carbon dioxide 1
    {3, false, -1.4995725042592, 1, 1.25, 0},  // carbon dioxide 2
    {3, false, 0.27329786733782, 2, 1.625, 0},  // carbon dioxide 3
    {3, false, 0.12949500022786, 3, 0.375, 0},  // carbon dioxide 4
    {3, true, 0.15404088341841, 3, 0.375, 1},  // carbon dioxide 5
    {3, true, -0.58186950946814, 3, 1.375, 1},  // carbon dioxide 6
    {3, true, -0.18022494838296, 4, 1.125, 1},  // carbon dioxide 7
    {3, true, -0.095389904072812, 5, 1.375, 1},  // carbon dioxide 8
    {3, true, -8.0486819317679E-03, 6, 0.125, 1},  // carbon dioxide 9
    {3, true, -0.03554775127309, 6, 1.625, 1},  // carbon dioxide 10
    {3, true, -0.28079014882405, 1, 3.75, 2},  // carbon dioxide 11
    {3, true, -0.082435890081677, 4, 3.5, 2},  // carbon dioxide 12
    {3, true, 0.010832427979006, 1, 7.5, 3},  // carbon dioxide 13
    {3, true, -6.7073993161097E-03, 1, 8, 3},  // carbon dioxide 14
    {3, true, -4.6827907600524E-03, 3, 6, 3},  // carbon dioxide 15
    {3, true, -0.028359911832177, 3, 16, 3},  // carbon dioxide 16
    {3, true, 0.019500174744098, 4, 11, 3},  // carbon dioxide 17
    {3, true, -0.21609137507166, 5, 24, 5},  // carbon dioxide 18
    {3, true, 0.43772794926972, 5, 26, 5},  // carbon dioxide 19
    {3, true, -0.22130790113593, 5, 28, 5},  // carbon dioxide 20
    {3, true, 0.015190189957331, 5, 24, 6},  // carbon dioxide 21
    {3, true, -0.0153809489533, 5, 26, 6},  // carbon dioxide 22
    {4, false, 0.63596780450714, 1, 0.125, 0},  // ethane 1
    {4, false, -1.7377981785459, 1, 1.125, 0},  // ethane 2
    {4, false, 0.28914060926272, 2, 0.375, 0},  // ethane 3
    {4, false, -0.33714276845694, 2, 1.125, 0},  // ethane 4
    {4, false, 0.022405964699561, 4, 0.625, 0},  // ethane 5
    {4, false, 0.015715424886913, 4, 1.5, 0},  // ethane 6
    {4, true, 0.11450634253745, 1, 0.625, 1},  // ethane 7
    {4, true, 1.0612049379745, 1, 2.625, 1},  // ethane 8
    {4, true, -1.2855224439423, 1, 2.75, 1},  // ethane 9
    {4, true, 0.39414630777652, 2, 2.125, 1},  // ethane 10
    {4, true, 0.31390924682041, 3, 2, 1},  // ethane 11
    {4, true, -0.021592277117247, 6, 1.75, 1},  // ethane 12
    {4, true, -0.21723666564905, 2, 4.5, 2},  // ethane 13
    {4, true, -0.28999574439489, 3, 4.75, 2},  // ethane 14
    {4, true, 0.42321173025732, 3, 5, 2},  // ethane 15
    {4, true, 0.04643410025926, 4, 4, 2},  // ethane 16
    {4, true, -0.13138398329741, 4, 4.5, 2},  // ethane 17
    {4, true, 0.011492850364368, 2, 7.5, 3},  // ethane 18
    {4, true, -0.033387688429909, 3, 14, 3},  // ethane 19
    {4, true, 0.015183171583644, 4, 11.5, 3},  // ethane 20
    {4, true, -4.7610805647657E-03, 5, 26, 6},  // ethane 21
    {4, true, 0.046917166277885, 6, 28, 6},  // ethane 22
    {4, true, -0.039401755804649, 6, 30, 6},  // ethane 23
    {4, true, -3.2569956247611E-03, 7, 16, 6},  // ethane 24
    {5, false, 1.0403973107358, 1, 0.25, 0},  // propane 1
    {5, false, -2.8318404081403, 1, 1.125, 0},  // propane 2
    {5, false, 0.84393809606294, 1, 1.5, 0},  // propane 3
    {5, false, -0.076559591850023, 2, 1.375, 0},  // propane 4
    {5, false, 0.09469737305728, 3, 0.25, 0},  // propane 5
    {5, false, 2.4796475497006E-04, 7, 0.875, 0},  // propane 6
    {5, true, 0.2774376042287, 2, 0.625, 1},  // propane 7
    {5, true, -0.043846000648377, 5, 1.75, 1},  // propane 8
    {5, true, -0.2699106478435, 1, 3.625, 2},  // propane 9
    {5, true, -0.06931341308986, 4, 3.625, 2},  // propane 10
    {5, true, -0.029632145981653, 3, 14.5, 3},  // propane 11
    {5, true, 0.01404012675138, 4, 12, 3},  // propane 12
    {6, false, 1.04293315891, 1, 0.25, 0},  // isobutane 1
    {6, false, -2.8184272548892, 1, 1.125, 0},  // isobutane 2
    {6, false, 0.8617623239785, 1, 1.5, 0},  // isobutane 3
    {6, false, -0.10613619452487, 2, 1.375, 0},  // isobutane 4
    {6, false, 0.098615749302134, 3, 0.25, 0},  // isobutane 5
    {6, false, 2.3948208682322E-04, 7, 0.875, 0},  // isobutane 6
    {6, true, 0.3033000485695, 2, 0.625, 1},  // isobutane 7
    {6, true, -0.041598156135099, 5, 1.75, 1},  // isobutane 8
    {6, true, -0.29991937470058, 1, 3.625, 2},  // isobutane 9
    {6, true, -0.080369342764109, 4, 3.625, 2},  // isobutane 10
    {6, true, -0.029761373251151, 3, 14.5, 3},  // isobutane 11
    {6, true, 0.01305963030314, 4, 12, 3},  // isobutane 12
    {7, false, 1.0626277411455, 1, 0.25, 0},  // n-butane 1
    {7, false, -2.862095182835, 1, 1.125, 0},  // n-butane 2
    {7, false, 0.88738233403777, 1, 1.5, 0},  // n-butane 3
    {7, false, -0.12570581155345, 2, 1.375, 0},  // n-butane 4
    {7, false, 0.10286308708106, 3, 0.25, 0},  // n-butane 5
    {7, false, 2.5358040602654E-04, 7, 0.875, 0},  // n-butane 6
    {7, true, 0.32325200233982, 2, 0.625, 1},  // n-butane 7
    {7, true, -0.037950761057432, 5, 1.75, 1},  // n-butane 8
    {7, true, -0.32534802014452, 1, 3.625, 2},  // n-butane 9
    {7, true, -0.079050969051011, 4, 3.625, 2},  // n-butane 10
    {7, true, -0.020636720547775, 3, 14.5, 3},  // n-butane 11
    {7, true, 0.005705380933475, 4, 12, 3},  // n-butane 12
    {8, false, 1.0963, 1, 0.25, 0},  // isopentane 1
    {8, false, -3.0402, 1, 1.125, 0},  // isopentane 2
    {8, false, 1.0317, 1, 1.5, 0},  // isopentane 3
    {8, false, -0.1541, 2, 1.375, 0},  // isopentane 4
    {8, false, 0.11535, 3, 0.25, 0},  // isopentane 5
    {8, false, 0.00029809, 7, 0.875, 0},  // isopentane 6
    {8, true, 0.39571, 2, 0.625, 1},  // isopentane 7
    {8, true, -0.045881, 5, 1.75, 1},  // isopentane 8
    {8, true, -0.35804, 1, 3.625, 2},  // isopentane 9
    {8, true, -0.10107, 4, 3.625, 2},  // isopentane 10
    {8, true, -0.035484, 3, 14.5, 3},  // isopentane 11
    {8, true, 0.018156, 4, 12, 3},  // isopentane 12
    {9, false, 1.0968643098001, 1, 0.25, 0},  // n-pentane 1
    {9, false, -2.9988888298061, 1, 1.125, 0},  // n-pentane 2
    {9, false, 0.99516886799212, 1, 1.5, 0},  // n-pentane 3
    {9, false, -0.16170708558539, 2, 1.375, 0},  // n-pentane 4
    {9, false, 0.11334460072775, 3, 0.25, 0},  // n-pentane 5
    {9, false, 2.6760595150748E-04, 7, 0.875, 0},  // n-pentane 6
    {9, true, 0.40979881986931, 2, 0.625, 1},  // n-pentane 7
    {9, true, -0.040876423083075, 5, 1.75, 1},  // n-pentane 8
    {9, true, -0.38169482469447, 1, 3.625, 2},  // n-pentane 9
    {9, true, -0.10931956843993, 4, 3.625, 2},  // n-pentane 10
    {9, true, -0.03207322332799, 3, 14.5, 3},  // n-pentane 11
    {9, true, 0.016877016216975, 4, 12, 3},  // n-pentane 12
    {10, false, 1.0553238013661, 1, 0.25, 0},  // n-hexane 1
    {10, false, -2.6120615890629, 1, 1.125, 0},  // n-hexane 2
    {10, false, 0.7661388296726, 1, 1.5, 0},  // n-hexane 3
    {10, false, -0.29770320622459, 2, 1.375, 0},  // n-hexane 4
    {10, false, 0.11879907733358, 3, 0.25, 0},  // n-hexane 5
    {10, false, 2.7922861062617E-04, 7, 0.875, 0},  // n-hexane 6
    {10, true, 0.46347589844105, 2, 0.625, 1},  // n-hexane 7
    {10, true, 0.011433196980297, 5, 1.75, 1},  // n-hexane 8
    {10, true, -0.48256968738131, 1, 3.625, 2},  // n-hexane 9
    {10, true, -0.093750558924659, 4, 3.625, 2},  // n-hexane 10
    {10, true, -6.7273247155994E-03, 3, 14.5, 3},  // n-hexane 11
    {10, true, -5.1141583585428E-03, 4, 12, 3},  // n-hexane 12
    {11, false, 1.0543747645262, 1, 0.25, 0},  // n-heptane 1
    {11, false, -2.6500681506144, 1, 1.125, 0},  // n-heptane 2
    {11, false, 0.81730047827543, 1, 1.5, 0},  // n-heptane 3
    {11, false, -0.30451391253428, 2, 1.375, 0},  // n-heptane 4
    {11, false, 0.122538687108, 3, 0.25, 0},  // n-heptane 5
    {11, false, 2.7266472743928E-04, 7, 0.875, 0},  // n-heptane 6
    {11, true, 0.4986582568167, 2, 0.625, 1},  // n-heptane 7
    {11, true, -7.1432815084176E-04, 5, 1.75, 1},  // n-heptane 8
    {11, true, -0.5423689552545, 1, 3.625, 2},  // n-heptane 9
    {11, true, -0.13801821610756, 4, 3.625, 2},  // n-heptane 10
    {11, true, -6.1595287380011E-03, 3, 14.5, 3},  // n-heptane 11
    {11, true, 4.8602510393022E-04, 4, 12, 3},  // n-heptane 12
    {12, false, 1.0722544875633, 1, 0.25, 0},  // n-octane 1
    {12, false, -2.4632951172003, 1, 1.125, 0},  // n-octane 2
    {12, false, 0.65386674054928, 1, 1.5, 0},  // n-octane 3
    {12, false, -0.36324974085628, 2, 1.375, 0},  // n-octane 4
    {12, false, 0.12713269626764, 3, 0.25, 0},  // n-octane 5
    {12, false, 3.071357277793E-04, 7, 0.875, 0},  // n-octane 6
    {12, true, 0.5265685698754, 2, 0.625, 1},  // n-octane 7
    {12, true, 0.019362862857653, 5, 1.75, 1},  // n-octane 8
    {12, true, -0.58939426849155, 1, 3.625, 2},  // n-octane 9
    {12, true, -0.14069963991934, 4, 3.625, 2},  // n-octane 10
    {12, true, -7.8966330500036E-03, 3, 14.5, 3},  // n-octane 11
    {12, true, 3.3036597968109E-03, 4, 12, 3},  // n-octane 12
    {13, false, 1.1151, 1, 0.25, 0},  // n-nonane 1
    {13, false, -2.702, 1, 1.125, 0},  // n-nonane 2
    {13, false, 0.83416, 1, 1.5, 0},  // n-nonane 3
    {13, false, -0.38828, 2, 1.375, 0},  // n-nonane 4
    {13, false, 0.1376, 3, 0.25, 0},  // n-nonane 5
    {13, false, 0.00028185, 7, 0.875, 0},  // n-nonane 6
    {13, true, 0.62037, 2, 0.625, 1},  // n-nonane 7
    {13, true, 0.015847, 5, 1.75, 1},  // n-nonane 8
    {13, true, -0.61726, 1, 3.625, 2},  // n-nonane 9
    {13, true, -0.15043, 4, 3.625, 2},  // n-nonane 10
    {13, true, -0.012982, 3, 14.5, 3},  // n-nonane 11
    {13, true, 0.0044325, 4, 12, 3},  // n-nonane 12
    {14, false, 1.0461, 1, 0.25, 0},  // n-decane 1
    {14, false, -2.4807, 1, 1.125, 0},  // n-decane 2
    {14, false, 0.74372, 1, 1.5, 0},  // n-decane 3
    {14, false, -0.52579, 2, 1.375, 0},  // n-decane 4
    {14, false, 0.15315, 3, 0.25, 0},  // n-decane 5
    {14, false, 0.00032865, 7, 0.875, 0},  // n-decane 6
    {14, true, 0.84178, 2, 0.625, 1},  // n-decane 7
    {14, true, 0.055424, 5, 1.75, 1},  // n-decane 8
    {14, true, -0.73555, 1, 3.625, 2},  // n-decane 9
    {14, true, -0.18507, 4, 3.625, 2},  // n-decane 10
    {14, true, -0.020775, 3, 14.5, 3},  // n-decane 11
    {14, true, 0.012335, 4, 12, 3},  // n-decane 12
    {15, false, 5.3579928451252, 1, 0.5, 0},  // hydrogen 1
    {15, false, -6.2050252530595, 1, 0.625, 0},  // hydrogen 2
    {15, false, 0.13830241327086, 2, 0.375, 0},  // hydrogen 3
    {15, false, -0.071397954896129, 2, 0.625, 0},  // hydrogen 4
    {15, false, 0.015474053959733, 4, 1.125, 0},  // hydrogen 5
    {15, true, -0.14976806405771, 1, 2.625, 1},  // hydrogen 6
    {15, true, -0.026368723988451, 5, 0, 1},  // hydrogen 7
    {15, true, 0.056681303156066, 5, 0.25, 1},  // hydrogen 8
    {15, true, -0.060063958030436, 5, 1.375, 1},  // hydrogen 9
    {15, true, -0.45043942027132, 1, 4, 2},  // hydrogen 10
    {15, true, 0.424788402445, 1, 4.25, 2},  // hydrogen 11
    {15, true, -0.021997640827139, 2, 5, 3},  // hydrogen 12
    {15, true, -0.01049952137453, 5, 8, 3},  // hydrogen 13
    {15, true, -2.8955902866816E-03, 1, 8, 5},  // hydrogen 14
    {16, false, 0.88878286369701, 1, 0.25, 0},  // oxygen 1
    {16, false, -2.4879433312148, 1, 1.125, 0},  // oxygen 2
    {16, false, 0.59750190775886, 1, 1.5, 0},  // oxygen 3
    {16, false, 9.6501817061881E-03, 2, 1.375, 0},  // oxygen 4
    {16, false, 0.07197042871277, 3, 0.25, 0},  // oxygen 5
    {16, false, 2.2337443000195E-04, 7, 0.875, 0},  // oxygen 6
    {16, true, 0.18558686391474, 2, 0.625, 1},  // oxygen 7
    {16, true, -0.03812936803576, 5, 1.75, 1},  // oxygen 8
    {16, true, -0.15352245383006, 1, 3.625, 2},  // oxygen 9
    {16, true, -0.026726814910919, 4, 3.625, 2},  // oxygen 10
    {16, true, -0.025675298677127, 3, 14.5, 3},  // oxygen 11
    {16, true, 9.5714302123668E-03, 4, 12, 3},  // oxygen 12
    {17, false, 0.90554, 1, 0.25, 0},  // carbon monoxide 1
    {17, false, -2.4515, 1, 1.125, 0},  // carbon monoxide 2
    {17, false, 0.53149, 1, 1.5, 0},  // carbon monoxide 3
    {17, false, 0.024173, 2, 1.375, 0},  // carbon monoxide 4
    {17, false, 0.072156, 3, 0.25, 0},  // carbon monoxide 5
    {17, false, 0.00018818, 7, 0.875, 0},  // carbon monoxide 6
    {17, true, 0.19405, 2, 0.625, 1},  // carbon monoxide 7
    {17, true, -0.043268, 5, 1.75, 1},  // carbon monoxide 8
    {17, true, -0.12778, 1, 3.625, 2},  // carbon monoxide 9
    {17, true, -0.027896, 4, 3.625, 2},  // carbon monoxide 10
    {17, true, -0.034154, 3, 14.5, 3},  // carbon monoxide 11
    {17, true, 0.016329, 4, 12, 3},  // carbon monoxide 12
    {18, false, 0.82728408749586, 1, 0.5, 0},  // water 1
    {18, false, -1.8602220416584, 1, 1.25, 0},  // water 2
    {18, false, -1.1199009613744, 1, 1.875, 0},  // water 3
    {18, false, 0.15635753976056, 2, 0.125, 0},  // water 4
    {18, false, 0.87375844859025, 2, 1.5, 0},  // water 5
    {18, false, -0.36674403715731, 3, 1, 0},  // water 6
    {18, false, 0.053987893432436, 4, 0.75, 0},  // water 7
    {18, true, 1.0957690214499, 1, 1.5, 1},  // water 8
    {18, true, 0.053213037828563, 5, 0.625, 1},  // water 9
    {18, true, 0.013050533930825, 5, 2.625, 1},  // water 10
    {18, true, -0.41079520434476, 1, 5, 2},  // water 11
    {18, true, 0.1463744334412, 2, 4, 2},  // water 12
    {18, true, -0.055726838623719, 4, 4.5, 2},  // water 13
    {18, true, -0.0112017741438, 4, 3, 3},  // water 14
    {18, true, -6.6062758068099E-03, 1, 4, 5},  // water 15
    {18, true, 4.6918522004538E-03, 1, 6, 5},  // water 16
    {19, false, 0.87641, 1, 0.25, 0},  // hydrogen sulfide 1
    {19, false, -2.0367, 1, 1.125, 0},  // hydrogen sulfide 2
    {19, false, 0.21634, 1, 1.5, 0},  // hydrogen sulfide 3
    {19, false, -0.050199, 2, 1.375, 0},  // hydrogen sulfide 4
    {19, false, 0.066994, 3, 0.25, 0},  // hydrogen sulfide 5
    {19, false, 0.00019076, 7, 0.875, 0},  // hydrogen sulfide 6
    {19, true, 0.20227, 2, 0.625, 1},  // hydrogen sulfide 7
    {19, true, -0.0045348, 5, 1.75, 1},  // hydrogen sulfide 8
    {19, true, -0.2223, 1, 3.625, 2},  // hydrogen sulfide 9
    {19, true, -0.034714, 4, 3.625, 2},  // hydrogen sulfide 10
    {19, true, -0.014885, 3, 14.5, 3},  // hydrogen sulfide 11
    {19, true, 0.0074154, 4, 12, 3},  // hydrogen sulfide 12
    {20, false, -0.45579024006737, 1, 0, 0},  // helium 1
    {20, false, 1.2516390754925, 1, 0.125, 0},  // helium 2
    {20, false, -1.5438231650621, 1, 0.75, 0},  // helium 3
    {20, false, 0.020467489707221, 4, 1, 0},  // helium 4
    {20, true, -0.34476212380781, 1, 0.75, 1},  // helium 5
    {20, true, -0.020858459512787, 3, 2.625, 1},  // helium 6
    {20, true, 0.016227414711778, 5, 0.125, 1},  // helium 7
    {20, true, -0.057471818200892, 5, 1.25, 1},  // helium 8
    {20, true, 0.019462416430715, 5, 2, 1},  // helium 9
    {20, true, -0.03329568012302, 2, 1, 2},  // helium 10
    {20, true, -0.010863577372367, 1, 4.5, 3},  // helium 11
    {20, true, -0.022173365245954, 2, 5, 3},  // helium 12
    {21, false, 0.85095714803969, 1, 0.25, 0},  // argon 1
    {21, false, -2.400322294348, 1, 1.125, 0},  // argon 2
    {21, false, 0.54127841476466, 1, 1.5, 0},  // argon 3
    {21, false, 0.016919770692538, 2, 1.375, 0},  // argon 4
    {21, false, 0.068825965019035, 3, 0.25, 0},  // argon 5
    {21, false, 2.1428032815338E-04, 7, 0.875, 0},  // argon 6
    {21, true, 0.17429895321992, 2, 0.625, 1},  // argon 7
    {21, true, -0.033654495604194, 5, 1.75, 1},  // argon 8
    {21, true, -0.13526799857691, 1, 3.625, 2},  // argon 9
    {21, true, -0.016387350791552, 4, 3.625, 2},  // argon 10
    {21, true, -0.024987666851475, 3, 14.5, 3},  // argon 11
    {21, true, 8.8769204815709E-03, 4, 12, 3},  // argon 12
}};

// The binary reducing parameters of every pair i < j.  beta is asymmetric:
// the reversed pair has 1/beta.
struct GergReducingParameters {
    int i, j;
    double beta_v, gamma_v, beta_t, gamma_t;
};
inline constexpr std::array<GergReducingParameters, 210> gerg_reducing_parameters = {{
    {1, 2, 0.998721377, 1.013950311, 0.99809883, 0.979273013},  // methane + nitrogen
    {1, 3, 0.999518072, 1.002806594, 1.02262449, 0.975665369},  // methane + carbon dioxide
    {1, 4, 0.997547866, 1.006617867, 0.996336508, 1.049707697},  // methane + ethane
    {1, 5, 1.00482707, 1.038470657, 0.989680305, 1.098655531},  // methane + propane
    {1, 6, 1.011240388, 1.054319053, 0.980315756, 1.161117729},  // methane + isobutane
    {1, 7, 0.979105972, 1.045375122, 0.99417491, 1.171607691},  // methane + n-butane
    {1, 8, 1, 1.343685343, 1, 1.188899743},  // methane + isopentane
    {1, 9, 0.94833012, 1.124508039, 0.992127525, 1.249173968},  // methane + n-pentane
    {1, 10, 0.958015294, 1.052643846, 0.981844797, 1.330570181},  // methane + n-hexane
    {1, 11, 0.962050831, 1.156655935, 0.977431529, 1.379850328},  // methane + n-heptane
    {1, 12, 0.994740603, 1.116549372, 0.957473785, 1.449245409},  // methane + n-octane
    {1, 13, 1.002852287, 1.141895355, 0.947716769, 1.528532478},  // methane + n-nonane
    {1, 14, 1.033086292, 1.146089637, 0.937777823, 1.568231489},  // methane + n-decane
    {1, 15, 1, 1.018702573, 1, 1.352643115},  // methane + hydrogen
    {1, 16, 1, 1, 1, 0.95},  // methane + oxygen
    {1, 17, 0.997340772, 1.006102927, 0.987411732, 0.987473033},  // methane + carbon monoxide
    {1, 18, 1.012783169, 1.585018334, 1.063333913, 0.775810513},  // methane + water
    {1, 19, 1.012599087, 1.040161207, 1.011090031, 0.961155729},  // methane + hydrogen sulfide
    {1, 20, 1, 0.881405683, 1, 3.159776855},  // methane + helium
    {1, 21, 1.034630259, 1.014678542, 0.990954281, 0.989843388},  // methane + argon
    {2, 3, 0.977794634, 1.047578256, 1.005894529, 1.107654104},  // nitrogen + carbon dioxide
    {2, 4, 0.978880168, 1.042352891, 1.007671428, 1.098650964},  // nitrogen + ethane
    {2, 5, 0.974424681, 1.081025408, 1.002677329, 1.201264026},  // nitrogen + propane
    {2, 6, 0.98641583, 1.100576129, 0.99286813, 1.284462634},  // nitrogen + isobutane
    {2, 7, 0.99608261, 1.146949309, 0.994515234, 1.304886838},  // nitrogen + n-butane
    {2, 8, 1, 1.154135439, 1, 1.38177077},  // nitrogen + isopentane
    {2, 9, 1, 1.078877166, 1, 1.419029041},  // nitrogen + n-pentane
    {2, 10, 1, 1.195952177, 1, 1.472607971},  // nitrogen + n-hexane
    {2, 11, 1, 1.40455409, 1, 1.520975334},  // nitrogen + n-heptane
    {2, 12, 1, 1.186067025, 1, 1.733280051},  // nitrogen + n-octane
    {2, 13, 1, 1.100405929, 0.95637945, 1.749119996},  // nitrogen + n-nonane
    {2, 14, 1, 1, 0.957934447, 1.822157123},  // nitrogen + n-decane
    {2, 15, 0.972532065, 0.970115357, 0.946134337, 1.175696583},  // nitrogen + hydrogen
    {2, 16, 0.99952177, 0.997082328, 0.997190589, 0.995157044},  // nitrogen + oxygen
    {2, 17, 1, 1.008690943, 1, 0.993425388},  // nitrogen + carbon monoxide
    {2, 18, 1, 1.094749685, 1, 0.968808467},  // nitrogen + water
    {2, 19, 0.910394249, 1.256844157, 1.004692366, 0.9601742},  // nitrogen + hydrogen sulfide
    {2, 20, 0.969501055, 0.932629867, 0.692868765, 1.47183158},  // nitrogen + helium
    {2, 21, 1.004166412, 1.002212182, 0.999069843, 0.990034831},  // nitrogen + argon
    {3, 4, 1.002525718, 1.032876701, 1.013871147, 0.90094953},  // carbon dioxide + ethane
    {3, 5, 0.996898004, 1.047596298, 1.033620538, 0.908772477},  // carbon dioxide + propane
    {3, 6, 1.076551882, 1.081909003, 1.023339824, 0.929982936},  // carbon dioxide + isobutane
    {3, 7, 1.174760923, 1.222437324, 1.018171004, 0.911498231},  // carbon dioxide + n-butane
    {3, 8, 1.060793104, 1.116793198, 1.019180957, 0.961218039},  // carbon dioxide + isopentane
    {3, 9, 1.024311498, 1.068406078, 1.027000795, 0.979217302},  // carbon dioxide + n-pentane
    {3, 10, 1, 0.851343711, 1, 1.038675574},  // carbon dioxide + n-hexane
    {3, 11, 1.205469976, 1.164585914, 1.011806317, 1.046169823},  // carbon dioxide + n-heptane
    {3, 12, 1.026169373, 1.104043935, 1.02969078, 1.074455386},  // carbon dioxide + n-octane
    {3, 13, 1, 0.973386152, 1.00768862, 1.140671202},  // carbon dioxide + n-nonane
    {3, 14, 1.000151132, 1.183394668, 1.02002879, 1.145512213},  // carbon dioxide + n-decane
    {3, 15, 0.904142159, 1.15279255, 0.942320195, 1.782924792},  // carbon dioxide + hydrogen
    {3, 16, 1, 1, 1, 1},  // carbon dioxide + oxygen
    {3, 17, 1, 1, 1, 1},  // carbon dioxide + carbon monoxide
    {3, 18, 0.949055959, 1.542328793, 0.997372205, 0.775453996},  // carbon dioxide + water
    {3, 19, 0.906630564, 1.024085837, 1.016034583, 0.92601888},  // carbon dioxide + hydrogen sulfide
    {3, 20, 0.846647561, 0.864141549, 0.76837763, 3.207456948},  // carbon dioxide + helium
    {3, 21, 1.008392428, 1.029205465, 0.996512863, 1.050971635},  // carbon dioxide + argon
    {4, 5, 0.997607277, 1.00303472, 0.996199694, 1.01473019},  // ethane + propane
    {4, 6, 1, 1.006616886, 1, 1.033283811},  // ethane + isobutane
    {4, 7, 0.999157205, 1.006179146, 0.999130554, 1.034832749},  // ethane + n-butane
    {4, 8, 1, 1.045439935, 1, 1.021150247},  // ethane + isopentane
    {4, 9, 0.993851009, 1.026085655, 0.998688946, 1.066665676},  // ethane + n-pentane
    {4, 10, 1, 1.169701102, 1, 1.092177796},  // ethane + n-hexane
    {4, 11, 1, 1.057666085, 1, 1.134532014},  // ethane + n-heptane
    {4, 12, 1.007469726, 1.071917985, 0.984068272, 1.168636194},  // ethane + n-octane
    {4, 13, 1, 1.14353473, 1, 1.05603303},  // ethane + n-nonane
    {4, 14, 0.995676258, 1.098361281, 0.970918061, 1.237191558},  // ethane + n-decane
    {4, 15, 0.925367171, 1.10607204, 0.932969831, 1.902008495},  // ethane + hydrogen
    {4, 16, 1, 1, 1, 1},  // ethane + oxygen
    {4, 17, 1, 1.201417898, 1, 1.069224728},  // ethane + carbon monoxide
    {4, 18, 1, 1, 1, 1},  // ethane + water
    {4, 19, 1.010817909, 1.030988277, 0.990197354, 0.90273666},  // ethane + hydrogen sulfide
    {4, 20, 1, 1, 1, 1},  // ethane + helium
    {4, 21, 1, 1, 1, 1},  // ethane + argon
    {5, 6, 0.999243146, 1.001156119, 0.998012298, 1.005250774},  // propane + isobutane
    {5, 7, 0.999795868, 1.003264179, 1.000310289, 1.007392782},  // propane + n-butane
    {5, 8, 1.040459289, 0.999432118, 0.994364425, 1.0032695},  // propane + isopentane
    {5, 9, 1.044919431, 1.019921513, 0.996484021, 1.008344412},  // propane + n-pentane
    {5, 10, 1, 1.057872566, 1, 1.025657518},  // propane + n-hexane
    {5, 11, 1, 1.079648053, 1, 1.050044169},  // propane + n-heptane
    {5, 12, 1, 1.102764612, 1, 1.063694129},  // propane + n-octane
    {5, 13, 1, 1.199769134, 1, 1.109973833},  // propane + n-nonane
    {5, 14, 0.984104227, 1.053040574, 0.985331233, 1.140905252},  // propane + n-decane
    {5, 15, 1, 1.07400611, 1, 2.308215191},  // propane + hydrogen
    {5, 16, 1, 1, 1, 1},  // propane + oxygen
    {5, 17, 1, 1.108143673, 1, 1.197564208},  // propane + carbon monoxide
    {5, 18, 1, 1.011759763, 1, 0.600340961},  // propane + water
    {5, 19, 0.936811219, 1.010593999, 0.992573556, 0.905829247},  // propane + hydrogen sulfide
    {5, 20, 1, 1, 1, 1},  // propane + helium
    {5, 21, 1, 1, 1, 1},  // propane + argon
    {6, 7, 0.999120311, 1.00041444, 0.999922459, 1.001432824},  // isobutane + n-butane
    {6, 8, 1, 1.002284353, 1, 1.001835788},  // isobutane + isopentane
    {6, 9, 1, 1.002779804, 1, 1.002495889},  // isobutane + n-pentane
    {6, 10, 1, 1.010493989, 1, 1.006018054},  // isobutane + n-hexane
    {6, 11, 1, 1.021668316, 1, 1.00988576},  // isobutane + n-heptane
    {6, 12, 1, 1.032807063, 1, 1.013945424},  // isobutane + n-octane
    {6, 13, 1, 1.047298475, 1, 1.017817492},  // isobutane + n-nonane
    {6, 14, 1, 1.060243344, 1, 1.021624748},  // isobutane + n-decane
    {6, 15, 1, 1.147595688, 1, 1.895305393},  // isobutane + hydrogen
    {6, 16, 1, 1, 1, 1},  // isobutane + oxygen
    {6, 17, 1, 1.087272232, 1, 1.161390082},  // isobutane + carbon monoxide
    {6, 18, 1, 1, 1, 1},  // isobutane + water
    {6, 19, 1.012994431, 0.988591117, 0.974550548, 0.937130844},  // isobutane + hydrogen sulfide
    {6, 20, 1, 1, 1, 1},  // isobutane + helium
    {6, 21, 1, 1, 1, 1},  // isobutane + argon
    {7, 8, 1, 1.002728434, 1, 1.000792201},  // n-butane + isopentane
    {7, 9, 1, 1.01815965, 1, 1.00214364},  // n-butane + n-pentane
    {7, 10, 1, 1.034995284, 1, 1.00915706},  // n-butane + n-hexane
    {7, 11, 1, 1.019174227, 1, 1.021283378},  // n-butane + n-heptane
    {7, 12, 1, 1.046905515, 1, 1.033180106},  // n-butane + n-octane
    {7, 13, 1, 1.049219137, 1, 1.014096448},  // n-butane + n-nonane
    {7, 14, 0.976951968, 1.027845529, 0.993688386, 1.076466918},  // n-butane + n-decane
    {7, 15, 1, 1.232939523, 1, 2.509259945},  // n-butane + hydrogen
    {7, 16, 1, 1, 1, 1},  // n-butane + oxygen
    {7, 17, 1, 1.084740904, 1, 1.173916162},  // n-butane + carbon monoxide
    {7, 18, 1, 1.223638763, 1, 0.615512682},  // n-butane + water
    {7, 19, 0.908113163, 1.033366041, 0.985962886, 0.926156602},  // n-butane + hydrogen sulfide
    {7, 20, 1, 1, 1, 1},  // n-butane + helium
    {7, 21, 1, 1.214638734, 1, 1.245039498},  // n-butane + argon
    {8, 9, 1, 1.000024335, 1, 1.000050537},  // isopentane + n-pentane
    {8, 10, 1, 1.002995876, 1, 1.001204174},  // isopentane + n-hexane
    {8, 11, 1, 1.009928206, 1, 1.003194615},  // isopentane + n-heptane
    {8, 12, 1, 1.017880545, 1, 1.00564748},  // isopentane + n-octane
    {8, 13, 1, 1.028994325, 1, 1.008191499},  // isopentane + n-nonane
    {8, 14, 1, 1.039372957, 1, 1.010825138},  // isopentane + n-decane
    {8, 15, 1, 1.184340443, 1, 1.996386669},  // isopentane + hydrogen
    {8, 16, 1, 1, 1, 1},  // isopentane + oxygen
    {8, 17, 1, 1.116694577, 1, 1.199326059},  // isopentane + carbon monoxide
    {8, 18, 1, 1, 1, 1},  // isopentane + water
    {8, 19, 1, 0.835763343, 1, 0.982651529},  // isopentane + hydrogen sulfide
    {8, 20, 1, 1, 1, 1},  // isopentane + helium
    {8, 21, 1, 1, 1, 1},  // isopentane + argon
    {9, 10, 1, 1.002480637, 1, 1.000761237},  // n-pentane + n-hexane
    {9, 11, 1, 1.008972412, 1, 1.002441051},  // n-pentane + n-heptane
    {9, 12, 1, 1.069223964, 1, 1.016422347},  // n-pentane + n-octane
    {9, 13, 1, 1.034910633, 1, 1.103421755},  // n-pentane + n-nonane
    {9, 14, 1, 1.016370338, 1, 1.049035838},  // n-pentane + n-decane
    {9, 15, 1, 1.188334783, 1, 2.013859174},  // n-pentane + hydrogen
    {9, 16, 1, 1, 1, 1},  // n-pentane + oxygen
    {9, 17, 1, 1.119954454, 1, 1.206043295},  // n-pentane + carbon monoxide
    {9, 18, 1, 0.95667731, 1, 0.447666011},  // n-pentane + water
    {9, 19, 0.984613203, 1.076539234, 0.962006651, 0.959065662},  // n-pentane + hydrogen sulfide
    {9, 20, 1, 1, 1, 1},  // n-pentane + helium
    {9, 21, 1, 1, 1, 1},  // n-pentane + argon
    {10, 11, 1, 1.001508227, 1, 0.999762786},  // n-hexane + n-heptane
    {10, 12, 1, 1.006268954, 1, 1.001633952},  // n-hexane + n-octane
    {10, 13, 1, 1.02076168, 1, 1.055369591},  // n-hexane + n-nonane
    {10, 14, 1.001516371, 1.013511439, 0.99764101, 1.028939539},  // n-hexane + n-decane
    {10, 15, 1, 1.243461678, 1, 3.021197546},  // n-hexane + hydrogen
    {10, 16, 1, 1, 1, 1},  // n-hexane + oxygen
    {10, 17, 1, 1.155145836, 1, 1.233272781},  // n-hexane + carbon monoxide
    {10, 18, 1, 1.170217596, 1, 0.569681333},  // n-hexane + water
    {10, 19, 0.754473958, 1.339283552, 0.985891113, 0.956075596},  // n-hexane + hydrogen sulfide
    {10, 20, 1, 1, 1, 1},  // n-hexane + helium
    {10, 21, 1, 1, 1, 1},  // n-hexane + argon
    {11, 12, 1, 1.006767176, 1, 0.998793111},  // n-heptane + n-octane
    {11, 13, 1, 1.001370076, 1, 1.001150096},  // n-heptane + n-nonane
    {11, 14, 1, 1.002972346, 1, 1.002229938},  // n-heptane + n-decane
    {11, 15, 1, 1.159131722, 1, 3.169143057},  // n-heptane + hydrogen
    {11, 16, 1, 1, 1, 1},  // n-heptane + oxygen
    {11, 17, 1, 1.190354273, 1, 1.256123503},  // n-heptane + carbon monoxide
    {11, 18, 1, 1, 1, 1},  // n-heptane + water
    {11, 19, 0.828967164, 1.087956749, 0.988937417, 1.013453092},  // n-heptane + hydrogen sulfide
    {11, 20, 1, 1, 1, 1},  // n-heptane + helium
    {11, 21, 1, 1, 1, 1},  // n-heptane + argon
    {12, 13, 1, 1.001357085, 1, 1.000235044},  // n-octane + n-nonane
    {12, 14, 1, 1.002553544, 1, 1.007186267},  // n-octane + n-decane
    {12, 15, 1, 1.305249405, 1, 2.191555216},  // n-octane + hydrogen
    {12, 16, 1, 1, 1, 1},  // n-octane + oxygen
    {12, 17, 1, 1.219206702, 1, 1.276565536},  // n-octane + carbon monoxide
    {12, 18, 1, 0.599484191, 1, 0.662072469},  // n-octane + water
    {12, 19, 1, 1, 1, 1},  // n-octane + hydrogen sulfide
    {12, 20, 1, 1, 1, 1},  // n-octane + helium
    {12, 21, 1, 1, 1, 1},  // n-octane + argon
    {13, 14, 1, 1.00081052, 1, 1.000182392},  // n-nonane + n-decane
    {13, 15, 1, 1.342647661, 1, 2.23435404},  // n-nonane + hydrogen
    {13, 16, 1, 1, 1, 1},  // n-nonane + oxygen
    {13, 17, 1, 1.252151449, 1, 1.294070556},  // n-nonane + carbon monoxide
    {13, 18, 1, 1, 1, 1},  // n-nonane + water
    {13, 19, 1, 1.082905109, 1, 1.086557826},  // n-nonane + hydrogen sulfide
    {13, 20, 1, 1, 1, 1},  // n-nonane + helium
    {13, 21, 1, 1, 1, 1},  // n-nonane + argon
    {14, 15, 1.695358382, 1.120233729, 1.064818089, 3.786003724},  // n-decane + hydrogen
    {14, 16, 1, 1, 1, 1},  // n-decane + oxygen
    {14, 17, 1, 0.87018496, 1.049594632, 1.803567587},  // n-decane + carbon monoxide
    {14, 18, 1, 0.551405318, 0.897162268, 0.740416402},  // n-decane + water
    {14, 19, 0.975187766, 1.171714677, 0.973091413, 1.103693489},  // n-decane + hydrogen sulfide
    {14, 20, 1, 1, 1, 1},  // n-decane + helium
    {14, 21, 1, 1, 1, 1},  // n-decane + argon
    {15, 16, 1, 1, 1, 1},  // hydrogen + oxygen
    {15, 17, 1, 1.121416201, 1, 1.377504607},  // hydrogen + carbon monoxide
    {15, 18, 1, 1, 1, 1},  // hydrogen + water
    {15, 19, 1, 1, 1, 1},  // hydrogen + hydrogen sulfide
    {15, 20, 1, 1, 1, 1},  // hydrogen + helium
    {15, 21, 1, 1, 1, 1},  // hydrogen + argon
    {16, 17, 1, 1, 1, 1},  // oxygen + carbon monoxide
    {16, 18, 1, 1.143174289, 1, 0.964767932},  // oxygen + water
    {16, 19, 1, 1, 1, 1},  // oxygen + hydrogen sulfide
    {16, 20, 1, 1, 1, 1},  // oxygen + helium
    {16, 21, 0.999746847, 0.993907223, 1.000023103, 0.990430423},  // oxygen + argon
    {17, 18, 1, 1, 1, 1},  // carbon monoxide + water
    {17, 19, 0.795660392, 1.101731308, 1.025536736, 1.022749748},  // carbon monoxide + hydrogen sulfide
    {17, 20, 1, 1, 1, 1},  // carbon monoxide + helium
    {17, 21, 1, 1.159720623, 1, 0.954215746},  // carbon monoxide + argon
    {18, 19, 1, 1.014832832, 1, 0.940587083},  // water + hydrogen sulfide
    {18, 20, 1, 1, 1, 1},  // water + helium
    {18, 21, 1, 1.038993495, 1, 1.070941866},  // water + argon
    {19, 20, 1, 1, 1, 1},  // hydrogen sulfide + helium
    {19, 21, 1, 1, 1, 1},  // hydrogen sulfide + argon
    {20, 21, 1, 1, 1, 1},  // helium + argon
}};

// The departure functions: seven fitted to one binary each and the
// generalized one, shared by eight pairs.
enum GergDepartureFunction : int {
    departure_methane_ethane,
    departure_methane_propane,
    departure_methane_nitrogen,
    departure_methane_carbon_dioxide,
    departure_nitrogen_carbon_dioxide,
    departure_nitrogen_ethane,
    departure_methane_hydrogen,
    departure_generalized,
    departure_function_count,
};

// The pairs with a departure function, its factor F_ij and the function;
// every other pair has F_ij = 0.
struct GergDeparturePair {
    int i, j;
    double f;
    int function;
};
inline constexpr std::array<GergDeparturePair, 15> gerg_departure_pairs = {{
    {1, 2, 1, departure_methane_nitrogen},  // methane + nitrogen
    {1, 3, 1, departure_methane_carbon_dioxide},  // methane + carbon dioxide
    {1, 4, 1, departure_methane_ethane},  // methane + ethane
    {1, 5, 1, departure_methane_propane},  // methane + propane
    {1, 6, 0.771035405688, departure_generalized},  // methane + isobutane
    {1, 7, 1, departure_generalized},  // methane + n-butane
    {1, 15, 1, departure_methane_hydrogen},  // methane + hydrogen
    {2, 3, 1, departure_nitrogen_carbon_dioxide},  // nitrogen + carbon dioxide
    {2, 4, 1, departure_nitrogen_ethane},  // nitrogen + ethane
    {4, 5, 0.13042476515, departure_generalized},  // ethane + propane
    {4, 6, 0.260632376098, departure_generalized},  // ethane + isobutane
    {4, 7, 0.281570073085, departure_generalized},  // ethane + n-butane
    {5, 6, -0.0551609771024, departure_generalized},  // propane + isobutane
    {5, 7, 0.0312572600489, departure_generalized},  // propane + n-butane
    {6, 7, -0.0551240293009, departure_generalized},  // isobutane + n-butane
}};

// The terms of the departure functions: n delta^d tau^t, the exponential
// ones times exp(-eta (delta - epsilon)^2 - beta (delta - gamma)).
struct GergDepartureTerm {
    int function;
    bool exponential;
    double n;
    int d;
    double t, eta, epsilon, beta, gamma;
};
inline constexpr std::array<GergDepartureTerm, 62> gerg_departure_terms = {{
    {departure_methane_ethane, false, -8.0926050298746E-04, 3, 0.65, 0, 0, 0, 0},  // 1
    {departure_methane_ethane, false, -7.5381925080059E-04, 4, 1.55, 0, 0, 0, 0},  // 2
    {departure_methane_ethane, true, -0.041618768891219, 1, 3.1, 1, 0.5, 1, 0.5},  // 3
    {departure_methane_ethane, true, -0.23452173681569, 2, 5.9, 1, 0.5, 1, 0.5},  // 4
    {departure_methane_ethane, true, 0.14003840584586, 2, 7.05, 1, 0.5, 1, 0.5},  // 5
    {departure_methane_ethane, true, 0.063281744807738, 2, 3.35, 0.875, 0.5, 1.25, 0.5},  // 6
    {departure_methane_ethane, true, -0.034660425848809, 2, 1.2, 0.75, 0.5, 1.5, 0.5},  // 7
    {departure_methane_ethane, true, -0.23918747334251, 2, 5.8, 0.5, 0.5, 2, 0.5},  // 8
    {departure_methane_ethane, true, 1.9855255066891E-03, 2, 2.7, 0, 0.5, 3, 0.5},  // 9
    {departure_methane_ethane, true, 6.1777746171555, 3, 0.45, 0, 0.5, 3, 0.5},  // 10
    {departure_methane_ethane, true, -6.9575358271105, 3, 0.55, 0, 0.5, 3, 0.5},  // 11
    {departure_methane_ethane, true, 1.0630185306388, 3, 1.95, 0, 0.5, 3, 0.5},  // 12
    {departure_methane_propane, false, 0.013746429958576, 3, 1.85, 0, 0, 0, 0},  // 1
    {departure_methane_propane, false, -7.4425012129552E-03, 3, 3.95, 0, 0, 0, 0},  // 2
    {departure_methane_propane, false, -4.5516600213685E-03, 4, 0, 0, 0, 0, 0},  // 3
    {departure_methane_propane, false, -5.4546603350237E-03, 4, 1.85, 0, 0, 0, 0},  // 4
    {departure_methane_propane, false, 2.3682016824471E-03, 4, 3.85, 0, 0, 0, 0},  // 5
    {departure_methane_propane, true, 0.18007763721438, 1, 5.25, 0.25, 0.5, 0.75, 0.5},  // 6
    {departure_methane_propane, true, -0.44773942932486, 1, 3.85, 0.25, 0.5, 1, 0.5},  // 7
    {departure_methane_propane, true, 0.0193273748882, 1, 0.2, 0, 0.5, 2, 0.5},  // 8
    {departure_methane_propane, true, -0.30632197804624, 2, 6.5, 0, 0.5, 3, 0.5},  // 9
    {departure_methane_nitrogen, false, -9.8038985517335E-03, 1, 0, 0, 0, 0, 0},  // 1
    {departure_methane_nitrogen, false, 4.2487270143005E-04, 4, 1.85, 0, 0, 0, 0},  // 2
    {departure_methane_nitrogen, true, -0.034800214576142, 1, 7.85, 1, 0.5, 1, 0.5},  // 3
    {departure_methane_nitrogen, true, -0.13333813013896, 2, 5.4, 1, 0.5, 1, 0.5},  // 4
    {departure_methane_nitrogen, true, -0.011993694974627, 2, 0, 0.25, 0.5, 2.5, 0.5},  // 5
    {departure_methane_nitrogen, true, 0.069243379775168, 2, 0.75, 0, 0.5, 3, 0.5},  // 6
    {departure_methane_nitrogen, true, -0.31022508148249, 2, 2.8, 0, 0.5, 3, 0.5},  // 7
    {departure_methane_nitrogen, true, 0.24495491753226, 2, 4.45, 0, 0.5, 3, 0.5},  // 8
    {departure_methane_nitrogen, true, 0.22369816716981, 3, 4.25, 0, 0.5, 3, 0.5},  // 9
    {departure_methane_carbon_dioxide, false, -0.10859387354942, 1, 2.6, 0, 0, 0, 0},  // 1
    {departure_methane_carbon_dioxide, false, 0.080228576727389, 2, 1.95, 0, 0, 0, 0},  // 2
    {departure_methane_carbon_dioxide, false, -9.3303985115717E-03, 3, 0, 0, 0, 0, 0},  // 3
    {departure_methane_carbon_dioxide, true, 0.040989274005848, 1, 3.95, 1, 0.5, 1, 0.5},  // 4
    {departure_methane_carbon_dioxide, true, -0.24338019772494, 2, 7.95, 0.5, 0.5, 2, 0.5},  // 5
    {departure_methane_carbon_dioxide, true, 0.23855347281124, 3, 8, 0, 0.5, 3, 0.5},  // 6
    {departure_nitrogen_carbon_dioxide, false, 0.28661625028399, 2, 1.85, 0, 0, 0, 0},  // 1
    {departure_nitrogen_carbon_dioxide, false, -0.10919833861247, 3, 1.4, 0, 0, 0, 0},  // 2
    {departure_nitrogen_carbon_dioxide, true, -1.137403208227, 1, 3.2, 0.25, 0.5, 0.75, 0.5},  // 3
    {departure_nitrogen_carbon_dioxide, true, 0.76580544237358, 1, 2.5, 0.25, 0.5, 1, 0.5},  // 4
    {departure_nitrogen_carbon_dioxide, true, 4.2638000926819E-03, 1, 8, 0, 0.5, 2, 0.5},  // 5
    {departure_nitrogen_carbon_dioxide, true, 0.17673538204534, 2, 3.75, 0, 0.5, 3, 0.5},  // 6
    {departure_nitrogen_ethane, false, -0.47376518126608, 2, 0, 0, 0, 0, 0},  // 1
    {departure_nitrogen_ethane, false, 0.48961193461001, 2, 0.05, 0, 0, 0, 0},  // 2
    {departure_nitrogen_ethane, false, -5.7011062090535E-03, 3, 0, 0, 0, 0, 0},  // 3
    {departure_nitrogen_ethane, true, -0.1996682004132, 1, 3.65, 1, 0.5, 1, 0.5},  // 4
    {departure_nitrogen_ethane, true, -0.69411103101723, 2, 4.9, 1, 0.5, 1, 0.5},  // 5
    {departure_nitrogen_ethane, true, 0.69226192739021, 2, 4.45, 0.875, 0.5, 1.25, 0.5},  // 6
    {departure_methane_hydrogen, false, -0.25157134971934, 1, 2, 0, 0, 0, 0},  // 1
    {departure_methane_hydrogen, false, -6.2203841111983E-03, 3, -1, 0, 0, 0, 0},  // 2
    {departure_methane_hydrogen, false, 0.088850315184396, 3, 1.75, 0, 0, 0, 0},  // 3
    {departure_methane_hydrogen, false, -0.035592212573239, 4, 1.4, 0, 0, 0, 0},  // 4
    {departure_generalized, false, 2.5574776844118, 1, 1, 0, 0, 0, 0},  // 1
    {departure_generalized, false, -7.9846357136353, 1, 1.55, 0, 0, 0, 0},  // 2
    {departure_generalized, false, 4.7859131465806, 1, 1.7, 0, 0, 0, 0},  // 3
    {departure_generalized, false, -0.73265392369587, 2, 0.25, 0, 0, 0, 0},  // 4
    {departure_generalized, false, 1.3805471345312, 2, 1.35, 0, 0, 0, 0},  // 5
    {departure_generalized, false, 0.28349603476365, 3, 0, 0, 0, 0, 0},  // 6
    {departure_generalized, false, -0.49087385940425, 3, 1.25, 0, 0, 0, 0},  // 7
    {departure_generalized, false, -0.10291888921447, 4, 0, 0, 0, 0, 0},  // 8
    {departure_generalized, false, 0.11836314681968, 4, 0.7, 0, 0, 0, 0},  // 9
    {departure_generalized, false, 5.5527385721943E-05, 4, 5.4, 0, 0, 0, 0},  // 10
}};
