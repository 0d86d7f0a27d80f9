n = int(input("Kaç sayı? "))
kareler = [sayi, sayi ** 2 for sayi in range(1, n + 1)]
for sayi, kare in kareler:
    print(f"{sayi} sayısının karesi {kare}")
