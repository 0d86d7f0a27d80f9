# Döngülerle desenler
satir_sayisi = int(input("Kaç satır? "))

# Dik üçgen
for i in range(1, satir_sayisi + 1):
    print("*" * i)

# Piramit
for i in range(1, satir_sayisi + 1):
    bosluk = " " * (satir_sayisi - i)
    yildiz = "*" * (2 * i - 1)
    print(bosluk + yildiz)

# Ters piramit
for i in range(satir_sayisi, 0, -1):
    print(" " * (satir_sayisi - i) + "*" * (2 * i - 1))

# Sayı üçgeni
for i in range(1, satir_sayisi + 1):
    for j in range(1, i + 1):
        print(j, end=" ")
    print("\n")

# Kare çerçeve
boyut = 5
for i in range(boyut):
    if i == 0 or i == boyut - 1:
        print("#" * boyut)
    else:
        print("#" + " " * (boyut - 2) + "#")

# Satranç tahtası
for satir in range(8):
    cizgi = ""
    for sutun in range(8):
        if (satir + sutun) % 2 == 0:
            cizgi += "■ "
        else:
            cizgi += "□ "
    print(cizgi)

# Çarpım tablosu tamamı
for i in range(1, 10):
    for j in range(1, 10):
        print(f"{i * j:3}", end=" ")
    print(" ")

# Elmas
n = 4
for i in range(1, n + 1):
    print(" " * (n - i) + "* " * i)
for i in range(n - 1, 0, -1):
    print(" " * (n - i) + "* " * i)

# Harf üçgeni
harfler = "ABCDEF"
for i in range(len(harfler)):
    print(harfler[:i + 1])
