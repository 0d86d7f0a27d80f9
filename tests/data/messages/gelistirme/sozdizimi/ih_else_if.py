kelime = input("Bir kelime: ")
if kelime == kelime[::-1]:
    print(kelime, "bir palindromdur")
else if len(kelime) < 3:
    print(kelime, "çok kısa")
else:
    print(kelime, "palindrom değil")
