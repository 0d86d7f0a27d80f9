menu = '''1- Toplama
2- Çıkarma
Seçiminiz: 
secim = input(menu)
print('Seçilen:', secim)
