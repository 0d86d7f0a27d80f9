print("""
1 - Toplama
2 - Çıkarma
3 - Çıkış
""")
secim = input("Seçiminiz: ")
if secim == "1":
    print("Toplama seçildi.")
elif secim == "2":
    print("Çıkarma seçildi.")
else:
    print("Güle güle!")
