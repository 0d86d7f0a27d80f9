for i in range(5):
    print(i)
for i in range(1, 11):
    print(i * i)
for i in range(0, 20, 2):
    print(i)
for i in range(10, 0, -1):
    print(i)
for harf in "python":
    print(harf)
meyveler = ["elma", "armut", "muz"]
for meyve in meyveler:
    print(meyve)
for i, meyve in enumerate(meyveler):
    print(i, meyve)
toplam = 0
for sayi in range(1, 101):
    toplam += sayi
print("Toplam:", toplam)
sayac = 0
while sayac < 5:
    print(sayac)
    sayac += 1
while True:
    cevap = input("Çıkmak için q: ")
    if cevap == "q":
        break
for i in range(10):
    if i % 2 == 0:
        continue
    print(i)
for i in range(3):
    for j in range(3):
        print(i, j)
n = 5
faktoriyel = 1
for i in range(1, n + 1):
    faktoriyel *= i
print(faktoriyel)
sayi = 10
while sayi > 0:
    sayi -= 3
for i in range(len(meyveler)):
    print(meyveler[i])
for _ in range(3):
    print("Tekrar")
