kelime = input("Bir kelime yazın: ")
ilk_uc = kelime[0:3]
son_iki = kelime[-2:]
print("İlk üç harf:", ilk_uc)
print("Son iki harf:", son_iki)
print("Tersten:", kelime[::-1])
