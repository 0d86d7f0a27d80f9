# for döngüsü
for i in range(5):
    print(i)

for i in range(1, 11):
    print(i, end=" ")
print("")

for i in range(0, 20, 2):
    print(i, end=" ")
print("")

for i in range(10, 0, -1):
    print(i)
print("Roket fırlatıldı!")

# Toplam bulma
toplam = 0
for sayi in range(1, 101):
    toplam += sayi
print("1'den 100'e kadar toplam:", toplam)

# Çarpım tablosu
carpan = int(input("Hangi sayının çarpım tablosu? "))
for i in range(1, 11):
    print(carpan, "x", i, "=", carpan * i)

# while döngüsü
sayac = 0
while sayac < 5:
    print("Sayaç:", sayac)
    sayac += 1

# Kullanıcı çıkana kadar
while True:
    komut = input("Bir şey yazın (çıkmak için q): ")
    if komut == "q":
        break
    print("Yazdığınız:", komut)

# continue kullanımı
for i in range(1, 11):
    if i % 3 == 0:
        continue
    print(i)

# Faktöriyel
n = int(input("Faktöriyeli alınacak sayı: "))
faktoriyel = 1
for i in range(1, n + 1):
    faktoriyel *= i
print(n, "! =", faktoriyel)

# İç içe döngü
for satir in range(1, 4):
    for sutun in range(1, 4):
        print(satir * sutun, end="\t")
    print("\n")

# Yıldız üçgeni
for i in range(1, 6):
    print("*" * i)

# Ters yıldız üçgeni
for i in range(5, 0, -1):
    print("*" * i)

# Metin üzerinde döngü
for harf in "Python":
    print(harf)

# else ile döngü
for i in range(3):
    print("Deneme", i)
else:
    print("Döngü bitti.")
