print("Anagram kontrolü")
birinci = input("Birinci kelime: ").lower()
ikinci = input("İkinci kelime: ").lower()
harfler1 = sorted(birinci)
harfler2 = sorted(ikinci)
if harfler1 == harfler2:
    print(birinci, "ve", ikinci, "birbirinin anagramıdır.")
else:
    print(birinci, "ve", ikinci, "anagram değildir.")
