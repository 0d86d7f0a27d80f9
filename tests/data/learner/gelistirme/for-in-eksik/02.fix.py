n = int(input("Kaça kadar toplansın? "))
toplam = 0
kareler_toplami = 0
for i in range(1, n + 1):
    toplam = toplam + i
    kareler_toplami = kareler_toplami + i * i
print("1'den", n, "'e kadar sayıların toplamı:", toplam)
print("Karelerinin toplamı:", kareler_toplami)
