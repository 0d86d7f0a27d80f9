def sinif_yaz():
    "10-A" = sinif
    print("Sınıf:", sinif)

sinif_yaz()
