def menu_goster:
    print("1 - Yeni oyun")
    print("2 - Devam et")
    print("3 - Çıkış")

menu_goster()
secim = input("Seçiminiz: ")
print("Seçtiğiniz:", secim)
