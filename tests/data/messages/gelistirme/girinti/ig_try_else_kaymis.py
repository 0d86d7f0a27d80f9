while True:
    s = input("Yaşınız: ")
    try:
        yas = int(s)
    except ValueError:
        print("Sayı girmelisiniz.")
     else:
        break
kalan = 65 - yas
print(f"Emekliliğe {kalan} yıl kaldı.")
