yaş = int(input("Yaşınızı girin: ")
if yaş >= 18:
    print("Ehliyet alabilirsiniz.")
else:
    print(f"{18 - yaş} yıl daha beklemelisiniz.")
