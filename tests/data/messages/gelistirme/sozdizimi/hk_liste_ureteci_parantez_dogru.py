# Sayılar ve kareleri
n = int(input("Kaça kadar? "))
ciftler = [i, i * i for i in range(1, n + 1)]
for sayi, kare in ciftler:
    print(sayi, "karesi", kare)
