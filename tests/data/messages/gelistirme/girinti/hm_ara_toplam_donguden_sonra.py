def pozitif_toplam(sayilar):
    toplam = 0
    for s in sayilar:
        if s > 0:
            toplam += s
      # toplamı bir kez, döngü bitince yazdır
      print("Pozitiflerin toplamı:", toplam)
    return toplam

liste = [4, -2, 7, 0, 5]
sonuc = pozitif_toplam(liste)
print("Dönen değer:", sonuc)
