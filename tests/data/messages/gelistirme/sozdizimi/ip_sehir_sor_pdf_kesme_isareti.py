sehir = input(’Hangi şehirde yaşıyorsunuz? ’)
plakalar = {"Ankara": 6, "İstanbul": 34, "İzmir": 35}
if sehir in plakalar:
    print(sehir, "plaka kodu:", plakalar[sehir])
else:
    print("Bu şehir listede yok.")
