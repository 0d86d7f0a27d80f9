menu = '''
1 - Çay (10 TL)
2 - Kahve (25 TL)
3 - Ayran (15 TL)
secim = input("Seçiminiz: ")
print(menu)
