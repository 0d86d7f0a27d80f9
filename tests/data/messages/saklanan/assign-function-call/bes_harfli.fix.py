kelime = input("Bir kelime: ")
if len(kelime) == 5:
    print("Beş harfli bir kelime")
else:
    print("Beş harfli değil")
