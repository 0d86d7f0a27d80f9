veri = "12.345;7.891;3.333;10.05"
olcumler = veri.split(";")
print("Ölçüm sayısı:", len(olcumler))
for olcum in olcumler:
    print(olcum, "yaklaşık", round(float(olcum), 1))
toplam = 0
for olcum in olcumler:
    toplam = toplam + float(olcum)
print("Toplam:", round(toplam, 2))
