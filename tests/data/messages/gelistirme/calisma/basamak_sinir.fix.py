print(len('9' * 5000))
