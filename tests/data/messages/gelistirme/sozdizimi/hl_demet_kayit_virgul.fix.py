kitaplar = (
    ("Suç ve Ceza", "Dostoyevski", 1866),
    ("Tutunamayanlar", "Oğuz Atay", 1972),
    ("İnce Memed", "Yaşar Kemal", 1955),
)
yil = int(input("Hangi yıldan sonra? "))
for ad, yazar, y in kitaplar:
    if y > yil:
        print(ad, "-", yazar, "(" + str(y) + ")")
