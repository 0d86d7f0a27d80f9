bakiye = 100
while True
    print("1) Bakiye  2) Yatır  3) Çıkış")
    seçim = input("Seçim: ")
    if seçim == "1":
        print("Bakiye:", bakiye)
    elif seçim == "2":
        bakiye += int(input("Miktar: "))
    elif seçim == "3":
        break
print("Güle güle")
