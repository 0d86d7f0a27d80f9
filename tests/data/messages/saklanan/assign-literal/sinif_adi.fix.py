def sinif_yaz():
    sinif = "10-A"
    print("Sınıf:", sinif)

sinif_yaz()
