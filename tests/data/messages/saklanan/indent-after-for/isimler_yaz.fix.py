isimler = ["Ali", "Ayşe", "Can"]
for isim in isimler:
    print("Merhaba", isim)
