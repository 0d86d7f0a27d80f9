print(hesaplanan_deger)
