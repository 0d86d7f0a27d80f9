def menü_göster():
    print("1 - Toplama")
    print("2 - Çıkarma")

menü_göster()
seçim = input("Seçiminiz: ")
print(f"{seçim} seçildi.")
