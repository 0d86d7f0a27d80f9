def gecerli_ucgen_mi(a, b, c):
    if a + b > c && a + c > b && b + c > a:
        return True
    return False


denemeler = [(3, 4, 5), (1, 2, 10), (6, 6, 6)]
for kenarlar in denemeler:
    a = kenarlar[0]
    b = kenarlar[1]
    c = kenarlar[2]
    if gecerli_ucgen_mi(a, b, c):
        print(a, b, c, "ile bir üçgen çizilebilir.")
    else:
        print(a, b, c, "ile üçgen çizilemez.")
