menu = '''
*** KAFE MENÜSÜ ***
1 - Çay      10 TL
2 - Kahve    35 TL
3 - Tost     50 TL
'''
secim = input(menu + "Seçiminiz: ")
fiyatlar = {"1": 10, "2": 35, "3": 50}
print("Ödenecek:", fiyatlar.get(secim, 0), "TL")
