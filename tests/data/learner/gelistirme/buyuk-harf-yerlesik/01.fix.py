def kare_bilgisi(kenar):
    print("Kenar uzunluğu:", kenar)
    print("Kare alanı:", kenar * kenar)
    print("Kare çevresi:", 4 * kenar)


kenarlar = [3, 5, 10]
for k in kenarlar:
    kare_bilgisi(k)
    print("---")
