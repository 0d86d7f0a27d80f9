parcalar = [{'a': 1}]
birlesik = {k: v for p in parcalar for k, v in p.items()}
print(birlesik)
