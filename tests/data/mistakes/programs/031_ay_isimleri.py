aylar = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran"]
for i in range(len(aylar)):
    print(i + 1, ". ay:", aylar[i])
print("Yılın ilk yarısında", len(aylar), "ay var")
