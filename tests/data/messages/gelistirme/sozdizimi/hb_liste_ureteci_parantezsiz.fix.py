sayılar = [1, 2, 3, 4, 5]
kareler = [(s, s * s) for s in sayılar]
for s, k in kareler:
    print(f"{s} sayısının karesi {k}")
