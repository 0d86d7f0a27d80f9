print("Sayılar:")
for i range(5):
    print(i)
